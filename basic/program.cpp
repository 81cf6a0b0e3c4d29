// The program's frame: INKEY$ from the BIOS keyboard buffer (INT 16h),
// TIMER from the BIOS tick count, COMMAND$ from the DOS command tail in the
// program segment prefix, END.
// Depends on: basic/program, basic/files (END closes the files), pc/machine.
#include "basic/program.hpp"

#include <algorithm>

#include "basic/files.hpp"
#include "basic/strings.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"

namespace mq::basic {
namespace {

constexpr uint8_t kKeyRead = 0x00;
constexpr uint8_t kKeyStatus = 0x01;
constexpr uint16_t kCommandTailOffset = 0x80;
constexpr uint8_t kCommandTailMax = 126;
constexpr double kTicksPerSecond = 1193182.0 / 65536.0;

pc::Regs keyboard(uint8_t function) {
  pc::Regs r;
  r.ax = static_cast<uint16_t>(function << 8);
  pc::machine().int86(0x16, r);
  return r;
}

}  // namespace

std::string Inkey() {
  pc::machine().chargeStatement();
  // The status call answers with carry set (and AX = 0) when no key waits.
  const pc::Regs status = keyboard(kKeyStatus);
  if (status.carry || status.ax == 0) return {};
  const pc::Regs key = keyboard(kKeyRead);
  const uint8_t character = key.al();
  // Keys without a character (arrows, function keys, Alt letters) come as
  // CHR$(0) and the scan code.
  if (character == 0x00 || (character == 0xE0 && key.ah() != 0)) {
    return {'\0', static_cast<char>(key.ah())};
  }
  return std::string(1, static_cast<char>(character));
}

float Timer() {
  pc::machine().chargeStatement();
  const uint32_t ticks = pc::machine().readDword(pc::kBiosDataSegment, pc::bda::kTimerTicks);
  return static_cast<float>(ticks / kTicksPerSecond);
}

std::string Command() {
  pc::machine().chargeStatement();
  pc::Machine& m = pc::machine();
  const uint8_t length = std::min(m.read(pc::kPspSegment, kCommandTailOffset), kCommandTailMax);
  std::string tail;
  for (uint16_t i = 1; i <= length; ++i) {
    tail.push_back(
        static_cast<char>(m.read(pc::kPspSegment, static_cast<uint16_t>(kCommandTailOffset + i))));
  }
  return Ucase(Ltrim(tail));
}

void End() {
  pc::machine().chargeStatement();
  Close();
  throw pc::ProgramExit{0, ""};
}

}  // namespace mq::basic
