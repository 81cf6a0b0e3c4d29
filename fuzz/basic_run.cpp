// Fuzzing mqbasic's run: a program that builds runs on a fresh machine on a
// DOS folder of its own in memory, with a budget of emulated time (the input script's
// end stops it at a frame boundary, as closing the window does) and the
// interpreter's own bounds on memory (the far heap, the string space, the
// stack of calls). It must end, stop or fail with a message; nothing may
// crash, hang or grow without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "host/script.hpp"
#include "host/script_player.hpp"
#include "lang/interpreter.hpp"
#include "pc/memory_folder.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  static const mq::lang::Registry registry = mq::lang::Registry::standard();
  static const mq::pc::SpeedProfile speed = mq::pc::SpeedProfile::named("486");
  const auto none = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
  mq::lang::Program program;
  if (mq::lang::build("FUZZ.BAS", text, none, registry, speed, program)) return 0;
  mq::pc::Machine machine{mq::pc::Profile::named("vga"), speed};
  mq::pc::Run run{machine};
  mq::pc::RunScope scope{run};
  // The files a program writes stay in memory, and go with the run.
  machine.dos().setFolder(std::make_shared<mq::pc::MemoryFolder>());
  // Keys for INPUT and INKEY$, then a quarter of a second of emulated time.
  mq::host::Script script = mq::host::parseScript("type \"1,2\"\nkey enter\nwait 0.25\n");
  mq::host::ScriptPlayer player(std::move(script.commands));
  machine.setHost(&player);
  try {
    mq::lang::runCompiled(program);
  } catch (const mq::pc::ProgramExit& exit) {
    if (exit.status != 0 && exit.message.empty() && exit.status == 1) std::abort();
  } catch (const mq::pc::HostStop&) {
  }
  machine.setHost(nullptr);
  return 0;
}
