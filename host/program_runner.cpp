// The shared runner: options, the choice of front-end, the machine and the
// run, and what an ended program leaves for its user (the text screen on
// standard output, an error's message on standard error, the exit status).
#include "host/program_runner.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>

#include "host/command_line.hpp"
#include "host/cp437.hpp"
#include "host/file_io.hpp"
#include "host/options.hpp"
#include "host/script.hpp"
#include "host/script_player.hpp"
#include "host/window.hpp"
#include "pc/machine.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"

namespace mq::host {
namespace {

constexpr int kExitBadUsage = kExitUsage;
constexpr double kHeadlessStartTime = 12 * 3600.0;
// Far beyond any script a person writes; a bound so that a device or a
// wrong file cannot eat the memory.
constexpr size_t kMaxScriptBytes = 1 << 20;

// How the program ended: its status and the message for standard error
// (prefixed with the executable's name when it comes from the host).
struct Ending {
  int status = 0;
  std::string message;
  bool fromHost = false;
  bool stoppedByHost = false;
  std::string file;  // the DOS name of the file a run-time error concerns
};

Ending runGuarded(const std::function<void()>& program) {
  try {
    program();
    return {};
  } catch (const pc::ProgramExit& exit) {
    return {exit.status, exit.message, false, false, exit.file};
  } catch (const pc::HostStop&) {
    return {.stoppedByHost = true};
  } catch (const ScriptFailure& failure) {
    return {kExitFailure, failure.what(), true};
  } catch (const std::exception& e) {
    return {kExitFailure, std::string("internal error: ") + e.what(), true};
  }
}

int exitStatus(int status) {
  if (status == 0) return 0;
  return status > 0 && status < 256 ? status : kExitFailure;
}

double localTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

bool displayNamed() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Reads and checks a script; prints every bad line and returns none then.
// Throws UsageError when the file cannot be read or is implausibly large.
std::optional<Script> loadScript(const std::filesystem::path& file) {
  std::vector<uint8_t> bytes;
  try {
    bytes = readFileBytes(file, kMaxScriptBytes);
  } catch (const FileReadError& e) {
    throw UsageError(std::string("--script: ") + e.what());
  }
  Script script =
      parseScript(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  for (const ScriptError& error : script.errors) {
    std::cerr << file.string() << ":" << error.line << ": " << error.message << "\n";
  }
  if (!script.errors.empty()) return std::nullopt;
  return script;
}

// The host folder the program starts in; a working directory that was
// deleted under the shell is reported rather than thrown at the user.
std::filesystem::path startFolder(const std::filesystem::path& dir) {
  std::error_code error;
  const std::filesystem::path working = std::filesystem::current_path(error);
  if (error) {
    if (dir.is_absolute()) return dir;
    throw std::runtime_error("cannot find the working directory (" + error.message() +
                             "); name the program's folder with --dir DIR");
  }
  return dir.empty() ? working : working / dir;
}

// What an ended program leaves for its user: the text screen on standard
// output when it ended in a text mode, as a DOS prompt shows it (what it
// printed before a graphics mode is gone), then the messages.
void report(const std::string& name, pc::Machine& machine, const Ending& ending) {
  const std::string screen = machine.showsText() ? machine.textScreen() : std::string();
  if (!screen.empty()) std::cout << cp437ToUtf8(screen) << "\n";
  std::cout.flush();
  if (!ending.message.empty()) {
    std::cerr << (ending.fromHost ? name + ": " : "") << ending.message << "\n";
  }
  if (!ending.file.empty()) {
    std::cerr << name << ": the file was " << ending.file << ", in "
              << machine.dos().currentDirectory().string() << "\n";
  }
}

class Runner {
 public:
  Runner(const ProgramInfo& info, const Options& options) : info_(info), options_(options) {}

  int run(const std::function<void()>& program) {
    std::unique_ptr<pc::Host> host = makeHost();
    if (!host) return hostFailure_;
    pc::Machine machine{options_.profile, options_.speed};
    pc::Run run{machine};
    pc::RunScope scope{run};
    machine.setCommandTail(options_.commandTail);
    machine.dos().setCurrentDirectory(startFolder(options_.dir));
    machine.setTimeOfDay(
        options_.timeOfDay.value_or(headless() ? kHeadlessStartTime : localTimeOfDay()));
    machine.setHost(host.get());
    Ending ending = runGuarded(program);
    machine.setHost(nullptr);
    // A host's own failure (a snapshot not written) is reported by itself.
    const std::string leftOver =
        ending.stoppedByHost || ending.fromHost ? std::string() : describeLeftOver();
    host.reset();
    report(info_.name, machine, ending);
    reportMissingFiles(machine);
    // A script is written to drive the program to a point; a program that
    // ends before has not done what the script expected of it.
    if (!leftOver.empty()) {
      std::cerr << info_.name << ": " << leftOver << "\n";
      if (ending.status == 0) ending.status = kExitFailure;
    }
    return exitStatus(ending.status);
  }

 private:
  bool headless() const { return !options_.script.empty() || options_.headless; }

  std::unique_ptr<pc::Host> makeHost() {
    if (headless()) return makePlayer();
    if (!displayNamed()) {
      std::cerr << info_.name
                << ": no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run headless with "
                   "--headless --script FILE\n";
      return nullptr;
    }
    std::string error;
    auto window =
        Window::open({.title = info_.name + " - " + options_.profile.name,
                      .scale = options_.scale,
                      .fullscreen = options_.fullscreen,
                      .turbo = options_.turbo,
                      .screenshots = {options_.captureDir, info_.name, options_.rawScreenshots}},
                     error);
    if (!window) {
      std::cerr << info_.name << ": cannot open a window: " << error
                << "; run headless with --headless --script FILE\n";
      hostFailure_ = kExitFailure;
    }
    return window;
  }

  std::unique_ptr<pc::Host> makePlayer() {
    if (options_.script.empty()) {
      std::cerr << info_.name << ": --headless needs --script FILE\n";
      return nullptr;
    }
    std::optional<Script> script = loadScript(options_.script);
    if (!script) return nullptr;
    auto player = std::make_unique<ScriptPlayer>(std::move(script->commands));
    player_ = player.get();
    return player;
  }

  std::string describeLeftOver() const {
    const ScriptLine* left = player_ != nullptr ? player_->pendingCommand() : nullptr;
    if (left == nullptr) return {};
    return "the program ended before line " + std::to_string(left->line) + " of the script (" +
           left->text + ")";
  }

  // The program's own message says what it missed; this names where it looked.
  void reportMissingFiles(pc::Machine& machine) const {
    const std::filesystem::path folder = machine.dos().currentDirectory();
    for (const std::string& file : info_.dataFiles) {
      std::error_code ignored;
      if (std::filesystem::exists(folder / file, ignored)) continue;
      std::cerr << info_.name << ": " << file << " is not in " << folder.string() << "; start "
                << info_.name << " in the folder of its data files or name it with --dir DIR\n";
      return;
    }
  }

  const ProgramInfo& info_;
  const Options& options_;
  ScriptPlayer* player_ = nullptr;   // owned by the run's host while it lasts
  int hostFailure_ = kExitBadUsage;  // the status when no host can be made
};

}  // namespace

int runProgram(int argc, char** argv, const ProgramInfo& info,
               const std::function<void()>& program) {
  return guardMain(info.name, [&] {
    const Options options = parseOptions(argumentsOf(argc, argv));
    if (options.help) {
      std::cout << usage(info.name, info.summary);
      return 0;
    }
    if (options.version) {
      std::cout << info.name << " " << info.version << "\n";
      return 0;
    }
    return Runner(info, options).run(program);
  });
}

}  // namespace mq::host
