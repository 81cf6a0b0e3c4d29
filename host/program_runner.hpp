// The shared runner of every executable that runs a program on the machine:
// it parses the front-end options (--adapter, --no-mouse, --speed, --turbo,
// --dir, --headless --script FILE, --time, --scale, --help, --version),
// builds the machine and the run, hands the rest of the command line to the
// program as its DOS command tail, and runs the program in a window or
// headless until it ends.
//
//   int main(int argc, char** argv) {
//     return mq::host::runProgram(argc, argv, {"mqdemo", projectVersion(), "The toolkit's
//     demonstration."},
//                                 [] { demoMain(); });
//   }
//
// END and the run time's fatal errors unwind to here (mq::pc::ProgramExit):
// the runner prints what the program left on the text screen to standard
// output, a run-time error's message to standard error, and returns 0 for
// END, nonzero for an error or bad options.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mq::host {

struct ProgramInfo {
  std::string name;  // the executable's name, shown in --help and the window title
  std::string version;
  std::string summary;  // one line for --help
  // Files the program needs in its DOS current directory: when one is not
  // there after the program ended, standard error names the folder and --dir.
  std::vector<std::string> dataFiles = {};
};

int runProgram(int argc, char** argv, const ProgramInfo& info,
               const std::function<void()>& program);

}  // namespace mq::host
