// The run time's errors: a number and the run time's own message. An error
// that the program does not catch ends it with the message.
#pragma once

#include <string>
#include <string_view>

#include "pc/program_exit.hpp"

namespace mq::basic {

enum ErrorCode : int {
  kErrNextWithoutFor = 1,
  kErrSyntax = 2,
  kErrReturnWithoutGosub = 3,
  kErrOutOfData = 4,
  kErrIllegalFunctionCall = 5,
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrSubscriptOutOfRange = 9,
  kErrDuplicateDefinition = 10,
  kErrDivisionByZero = 11,
  kErrTypeMismatch = 13,
  kErrOutOfStringSpace = 14,
  kErrStringTooComplex = 16,
  kErrNoResume = 19,
  kErrResumeWithoutError = 20,
  kErrDeviceTimeout = 24,
  kErrOutOfStackSpace = 28,
  kErrFieldOverflow = 50,
  kErrBadFileNumber = 52,
  kErrFileNotFound = 53,
  kErrBadFileMode = 54,
  kErrFileAlreadyOpen = 55,
  kErrDeviceIoError = 57,
  kErrBadRecordLength = 59,
  kErrDiskFull = 61,
  kErrInputPastEnd = 62,
  kErrBadRecordNumber = 63,
  kErrBadFileName = 64,
  kErrTooManyFiles = 67,
  kErrPathFileAccess = 75,
  kErrPathNotFound = 76,
  kErrAdvancedFeature = 73,
  kErrPermissionDenied = 70,
  kErrRenameAcrossDisks = 74,
  kErrFileAlreadyExists = 58,
  kErrDeviceUnavailable = 68,
};

// The run time's message for an error number ("File not found").
std::string errorMessage(int code);

// A run-time error. Programs that handle errors catch it; otherwise it
// unwinds to the executable, which prints the message and exits nonzero.
struct BasicError : pc::ProgramExit {
  int code = 0;
  explicit BasicError(int errorCode);
};

[[noreturn]] void RaiseError(int code);
// A run-time error caused by the named file: the message stays the run
// time's own, the name goes with it to the executable.
[[noreturn]] void RaiseFileError(int code, std::string_view file);

}  // namespace mq::basic
