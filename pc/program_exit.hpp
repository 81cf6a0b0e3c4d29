// How a running program stops: by unwinding to its executable.
#pragma once

#include <string>

namespace mq::pc {

// Ends the program: status 0 for a normal END, nonzero with a message for a
// fatal run-time error.
struct ProgramExit {
  int status = 0;
  std::string message;
  // The DOS name of the file an error concerns, for the executable to
  // report beside the message; empty for other errors.
  std::string file;
};

// Thrown by a host to stop the program (window closed, script finished).
struct HostStop {};

}  // namespace mq::pc
