// Running BASIC source in a test: the whole path of mqbasic (build, then
// the run on a fresh VGA machine in a scratch DOS folder), with keys typed
// by an input script, and what the program left on the text screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/script.hpp"
#include "host/script_player.hpp"
#include "lang/interpreter.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "tests/temp_folder.hpp"

namespace mq::lang::testing {

struct Outcome {
  std::string screen;  // the text screen at the end
  std::string error;   // a build error's text, or the run's message
  int status = 0;
  bool built = false;
  bool stoppedByHost = false;
};

inline std::filesystem::path scratchFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return mq::testing::folderForThisRun("mq_lang_" + name + "_");
}

// Runs `source` until it ends or the script (default: a minute of emulated
// time) is over.
inline Outcome runBasic(const std::string& source, const std::string& script = "wait 60",
                        std::filesystem::path folder = {},
                        const Registry& registry = Registry::standard()) {
  Outcome outcome;
  Program program;
  const pc::SpeedProfile speed = pc::SpeedProfile::named("at");
  const auto loader = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
  if (auto error = build("TEST.BAS", source, loader, registry, speed, program)) {
    outcome.error = error->text();
    return outcome;
  }
  outcome.built = true;
  if (folder.empty()) folder = scratchFolder();
  pc::Machine machine{pc::Profile::named("vga"), speed};
  pc::Run run{machine};
  pc::RunScope scope{run};
  machine.dos().setCurrentDirectory(folder);
  machine.setTimeOfDay(12 * 3600.0);
  machine.setCommandTail(" /X hello");
  host::Script parsed = host::parseScript(script);
  host::ScriptPlayer player(std::move(parsed.commands));
  machine.setHost(&player);
  try {
    runCompiled(program);
  } catch (const pc::ProgramExit& exit) {
    outcome.status = exit.status;
    outcome.error = exit.message;
  } catch (const pc::HostStop&) {
    outcome.stoppedByHost = true;
  }
  machine.setHost(nullptr);
  outcome.screen = machine.textScreen();
  return outcome;
}

}  // namespace mq::lang::testing
