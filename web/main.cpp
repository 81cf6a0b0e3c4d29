// The page's entry: runs the demonstration or a BASIC program on the
// emulated PC with the canvas front-end.
//
//   main("demo", "--adapter", "ega", "/B")      the demonstration, its options and command tail
//   main("basic", "PROGRAM.BAS")                a BASIC program from the module's file system
//
// The program's DOS directory is the module's /dos, which holds the
// demonstration's data files. When the program ends, what it left on the
// text screen goes to standard output, its error to standard error, and the
// page hears the exit status (Module.mqEnded).
#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "demo/mqdemo.hpp"
#include "host/cp437.hpp"
#include "host/options.hpp"
#include "lang/interpreter.hpp"
#include "pc/machine.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "web/canvas_host.hpp"

namespace {

constexpr const char* kDosFolder = "/dos";
constexpr int kExitFailure = 1;
constexpr int kExitBadUsage = 2;
constexpr double kStartTime = 12 * 3600.0;

EM_JS(void, reportEnded, (int status), { Module.mqEnded&& Module.mqEnded(status); });

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

int runOnMachine(const mq::host::Options& options, const std::function<void()>& program) {
  mq::web::CanvasHost host;
  mq::pc::Machine machine{options.profile, options.speed};
  mq::pc::Run run{machine};
  mq::pc::RunScope scope{run};
  machine.setCommandTail(options.commandTail);
  machine.dos().setCurrentDirectory(kDosFolder);
  machine.setTimeOfDay(options.timeOfDay.value_or(kStartTime));
  machine.setHost(&host);
  int status = 0;
  std::string message;
  try {
    program();
  } catch (const mq::pc::ProgramExit& exit) {
    status = exit.status;
    message = exit.message;
  } catch (const mq::pc::HostStop&) {
  } catch (const std::exception& e) {
    status = kExitFailure;
    message = std::string("internal error: ") + e.what();
  }
  machine.setHost(nullptr);
  if (machine.showsText()) std::cout << mq::host::cp437ToUtf8(machine.textScreen()) << "\n";
  std::cout.flush();
  if (!message.empty()) std::cerr << message << "\n";
  return status;
}

int runBasic(const mq::host::Options& options) {
  const std::string name = options.arguments.empty() ? std::string() : options.arguments.front();
  const std::filesystem::path path = std::filesystem::path(kDosFolder) / name;
  const std::optional<std::string> text = name.empty() ? std::nullopt : readFile(path);
  if (!text) {
    std::cerr << "cannot read the program " << name << "\n";
    return kExitFailure;
  }
  const mq::lang::FileLoader loader = [](const std::string& included) {
    return readFile(std::filesystem::path(kDosFolder) / included);
  };
  const mq::lang::Registry registry = mq::lang::Registry::standard();
  mq::lang::Program compiled;
  if (auto error = mq::lang::build(name, *text, loader, registry, options.speed, compiled)) {
    std::cerr << error->text();
    return kExitFailure;
  }
  mq::host::Options rest = options;
  rest.commandTail.clear();
  for (size_t i = 1; i < options.arguments.size(); ++i)
    rest.commandTail += " " + options.arguments[i];
  return runOnMachine(rest, [&] { mq::lang::runCompiled(compiled); });
}

int runMain(const std::vector<std::string>& args) {
  if (args.empty() || (args[0] != "demo" && args[0] != "basic")) {
    std::cerr << "the first argument is the program: demo or basic\n";
    return kExitBadUsage;
  }
  mq::host::Options options;
  try {
    options = mq::host::parseOptions({args.begin() + 1, args.end()});
  } catch (const mq::host::OptionError& e) {
    std::cerr << e.what() << "\n";
    return kExitBadUsage;
  }
  if (args[0] == "basic") return runBasic(options);
  return runOnMachine(options, [] { mq::demo::DemoMain(); });
}

}  // namespace

int main(int argc, char** argv) {
  const int status = runMain({argv + (argc > 0 ? 1 : 0), argv + argc});
  reportEnded(status);
  return status;
}
