// BiosTicks: the timer tick count at 0040:006C, read as one doubleword so
// that the timer cannot change it between its two halves.
#include "input/input.hpp"
#include "pc/memory_map.hpp"

namespace mq::input {

int32_t BiosTicks() {
  pc::machine().chargeRoutineCall();
  return static_cast<int32_t>(pc::machine().readDword(pc::kBiosDataSegment, pc::bda::kTimerTicks));
}

}  // namespace mq::input
