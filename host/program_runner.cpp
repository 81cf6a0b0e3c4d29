// The shared runner: options, the choice of front-end, the machine and the
// run, and what an ended program leaves for its user (the text screen on
// standard output, an error's message on standard error, the exit status).
#include "host/program_runner.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "host/command_line.hpp"
#include "host/cp437.hpp"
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

// How the program ended: its status and the message for standard error
// (prefixed with the executable's name when it comes from the host).
struct Ending {
  int status = 0;
  std::string message;
  bool fromHost = false;
  bool stoppedByHost = false;
};

Ending runGuarded(const std::function<void()>& program) {
  try {
    program();
    return {};
  } catch (const pc::ProgramExit& exit) {
    return {exit.status, exit.message};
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
std::optional<Script> loadScript(const std::string& name, const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    std::cerr << name << ": cannot read the script " << file.string() << "\n";
    return std::nullopt;
  }
  std::ostringstream text;
  text << stream.rdbuf();
  Script script = parseScript(text.str());
  for (const ScriptError& error : script.errors) {
    std::cerr << file.string() << ":" << error.line << ": " << error.message << "\n";
  }
  if (!script.errors.empty()) return std::nullopt;
  return script;
}

void report(const std::string& name, const pc::Machine& machine, const Ending& ending) {
  const std::string screen = machine.textScreen();
  if (!screen.empty()) std::cout << cp437ToUtf8(screen) << "\n";
  std::cout.flush();
  if (!ending.message.empty()) {
    std::cerr << (ending.fromHost ? name + ": " : "") << ending.message << "\n";
  }
}

class Runner {
 public:
  Runner(const ProgramInfo& info, const Options& options) : info_(info), options_(options) {}

  int run(const std::function<void()>& program) {
    std::unique_ptr<pc::Host> host = makeHost();
    if (!host) return kExitBadUsage;
    pc::Machine machine{options_.profile, options_.speed};
    pc::Run run{machine};
    pc::RunScope scope{run};
    machine.setCommandTail(options_.commandTail);
    machine.dos().setCurrentDirectory(options_.dir.empty()
                                          ? std::filesystem::current_path()
                                          : std::filesystem::absolute(options_.dir));
    machine.setTimeOfDay(
        options_.timeOfDay.value_or(headless() ? kHeadlessStartTime : localTimeOfDay()));
    machine.setHost(host.get());
    const Ending ending = runGuarded(program);
    machine.setHost(nullptr);
    const std::string pendingSnap = describePendingSnap();
    host.reset();
    report(info_.name, machine, ending);
    if (!ending.stoppedByHost && !pendingSnap.empty())
      std::cerr << info_.name << ": " << pendingSnap << "\n";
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
    auto window = Window::open(
        {info_.name + " - " + options_.profile.name, options_.scale, options_.turbo, info_.name},
        error);
    if (!window) {
      std::cerr << info_.name << ": cannot open a window: " << error
                << "; run headless with --headless --script FILE\n";
    }
    return window;
  }

  std::unique_ptr<pc::Host> makePlayer() {
    if (options_.script.empty()) {
      std::cerr << info_.name << ": --headless needs --script FILE\n";
      return nullptr;
    }
    std::optional<Script> script = loadScript(info_.name, options_.script);
    if (!script) return nullptr;
    auto player = std::make_unique<ScriptPlayer>(std::move(script->commands));
    player_ = player.get();
    return player;
  }

  // A program that ends by itself before its script is through may leave
  // snapshots unmade; say so rather than leave the user to wonder.
  std::string describePendingSnap() const {
    const ScriptLine* snap = player_ != nullptr ? player_->pendingSnap() : nullptr;
    if (snap == nullptr) return {};
    return "the program ended before line " + std::to_string(snap->line) + " of the script (snap " +
           std::get<script::Snap>(snap->command).file + ")";
  }

  const ProgramInfo& info_;
  const Options& options_;
  ScriptPlayer* player_ = nullptr;  // owned by the run's host while it lasts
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
