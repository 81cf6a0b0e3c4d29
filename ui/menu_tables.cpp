// Editing a menu state entry.
#include "ui/menu_tables.hpp"

#include <cstdlib>

#include "basic/numbers.hpp"
#include "pc/run.hpp"

namespace mq::ui {

void SetItemState(int16_t& entry, int16_t& value) {
  pc::machine().chargeRoutineCall();
  entry = basic::Wrap16((entry / 256) * 256 + std::abs(static_cast<int>(value)));
}

}  // namespace mq::ui
