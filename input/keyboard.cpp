// AltKeyDown and KeysWaiting: the shift flags and the keyboard buffer's
// head and tail in the BIOS data area, read through the bus.
#include "input/input.hpp"
#include "pc/memory_map.hpp"

namespace mq::input {
namespace {

// The BIOS buffer holds 16 two-byte entries.
constexpr int kKeyboardBufferBytes = 32;
constexpr int kBytesPerKeystroke = 2;

}  // namespace

int16_t AltKeyDown() {
  pc::machine().chargeRoutineCall();
  const uint8_t flags = pc::machine().read(pc::kBiosDataSegment, pc::bda::kShiftFlags);
  return (flags & pc::kShiftAlt) != 0 ? -1 : 0;
}

int16_t KeysWaiting() {
  pc::machine().chargeRoutineCall();
  const auto tail =
      static_cast<int16_t>(pc::machine().readWord(pc::kBiosDataSegment, pc::bda::kKeyboardTail));
  const auto head =
      static_cast<int16_t>(pc::machine().readWord(pc::kBiosDataSegment, pc::bda::kKeyboardHead));
  int difference = static_cast<int16_t>(tail - head);
  // A tail below the head has wrapped round the end of the buffer.
  if (difference < 0) difference += kKeyboardBufferBytes;
  return static_cast<int16_t>(difference / kBytesPerKeystroke);
}

}  // namespace mq::input
