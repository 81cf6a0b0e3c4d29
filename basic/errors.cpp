// Run-time error numbers and their messages.
#include "basic/errors.hpp"

namespace mq::basic {

std::string errorMessage(int code) {
  // An ErrorCode added to the enum needs its own case here, or it reports the default text, as an
  // unlisted number such as 8 does.
  switch (code) {
    case kErrNextWithoutFor:
      return "NEXT without FOR";
    case kErrSyntax:
      return "Syntax error";
    case kErrReturnWithoutGosub:
      return "RETURN without GOSUB";
    case kErrOutOfData:
      return "Out of DATA";
    case kErrDuplicateDefinition:
      return "Duplicate definition";
    case kErrAdvancedFeature:
      return "Advanced feature unavailable";
    case kErrOutOfStringSpace:
      return "Out of string space";
    case kErrStringTooComplex:
      return "String formula too complex";
    case kErrNoResume:
      return "No RESUME";
    case kErrResumeWithoutError:
      return "RESUME without error";
    case kErrDeviceTimeout:
      return "Device timeout";
    case kErrOutOfStackSpace:
      return "Out of stack space";
    case kErrFileAlreadyExists:
      return "File already exists";
    case kErrDeviceUnavailable:
      return "Device unavailable";
    case kErrPermissionDenied:
      return "Permission denied";
    case kErrRenameAcrossDisks:
      return "Rename across disks";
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

// The message is looked up while the base is built, so a handler that catches pc::ProgramExit has
// the text without knowing this type. The exit status is 1 whatever the error; the number that
// tells errors apart is in `code`.
BasicError::BasicError(int errorCode)
    : pc::ProgramExit{1, errorMessage(errorCode)}, code(errorCode) {}

// Declared noreturn, so a function with a result may end in this call, as FreeFile does.
void RaiseError(int code) { throw BasicError(code); }

void RaiseFileError(int code, std::string_view file) {
  BasicError error(code);
  // `file` belongs to the ProgramExit base. The name is copied because the view may point into an
  // object that unwinding destroys: when an open fails, it is the name inside Open's local
  // OpenFile.
  error.file = std::string(file);
  throw error;
}

}  // namespace mq::basic
