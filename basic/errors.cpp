// Run-time error numbers and their messages.
#include "basic/errors.hpp"

namespace mq::basic {

std::string errorMessage(int code) {
  switch (code) {
    case kErrIllegalFunctionCall:
      return "Illegal function call";
    case kErrOverflow:
      return "Overflow";
    case kErrOutOfMemory:
      return "Out of memory";
    case kErrSubscriptOutOfRange:
      return "Subscript out of range";
    case kErrDivisionByZero:
      return "Division by zero";
    case kErrTypeMismatch:
      return "Type mismatch";
    case kErrFieldOverflow:
      return "FIELD overflow";
    case kErrBadFileNumber:
      return "Bad file name or number";
    case kErrFileNotFound:
      return "File not found";
    case kErrBadFileMode:
      return "Bad file mode";
    case kErrFileAlreadyOpen:
      return "File already open";
    case kErrDeviceIoError:
      return "Device I/O error";
    case kErrBadRecordLength:
      return "Bad record length";
    case kErrDiskFull:
      return "Disk full";
    case kErrInputPastEnd:
      return "Input past end of file";
    case kErrBadRecordNumber:
      return "Bad record number";
    case kErrBadFileName:
      return "Bad file name";
    case kErrTooManyFiles:
      return "Too many files";
    case kErrPathFileAccess:
      return "Path/File access error";
    case kErrPathNotFound:
      return "Path not found";
    default:
      return "Unprintable error";
  }
}

BasicError::BasicError(int errorCode)
    : pc::ProgramExit{1, errorMessage(errorCode)}, code(errorCode) {}

void RaiseError(int code) { throw BasicError(code); }

void RaiseFileError(int code, std::string_view file) {
  BasicError error(code);
  error.file = std::string(file);
  throw error;
}

}  // namespace mq::basic
