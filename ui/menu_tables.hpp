// The menu tables a program gives the pull-down menu engine: MenuText (the
// titles and items) and MenuState (the hot-key position in the high byte,
// the item's disabled state or the title's gap on the bar in the low byte),
// dimensioned alike as (row, menu) with both indices from 0.
//
//   MenuTextTable text(15, 8);      // rows 0..15, menus 0..8
//   MenuStateTable state(15, 8);
//   text(0, 0) = "File";  text(1, 0) = "New Program";
//   state(5, 0) = 1280;             // hot key at the sixth letter
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "basic/errors.hpp"
#include "basic/numbers.hpp"

namespace mq::ui {

// A two-dimensional BASIC array with lower bounds 0; a subscript outside the
// bounds is the run time's "Subscript out of range".
template <class T>
class MenuTable {
 public:
  MenuTable(int rowUpper, int menuUpper)
      : rowUpper_(rowUpper),
        menuUpper_(menuUpper),
        cells_(static_cast<size_t>(rowUpper + 1) * static_cast<size_t>(menuUpper + 1)) {}

  T& operator()(int row, int menu) { return cells_[index(row, menu)]; }
  const T& operator()(int row, int menu) const { return cells_[index(row, menu)]; }
  // UBOUND(table, 1) and UBOUND(table, 2).
  int rowUpper() const { return rowUpper_; }
  int menuUpper() const { return menuUpper_; }

 private:
  size_t index(int row, int menu) const {
    if (row < 0 || row > rowUpper_ || menu < 0 || menu > menuUpper_) {
      basic::RaiseError(basic::kErrSubscriptOutOfRange);
    }
    return static_cast<size_t>(menu) * static_cast<size_t>(rowUpper_ + 1) +
           static_cast<size_t>(row);
  }

  int rowUpper_;
  int menuUpper_;
  std::vector<T> cells_;
};

using MenuTextTable = MenuTable<std::string>;
using MenuStateTable = MenuTable<int16_t>;

// Each letter stands at the position of its keyboard scan code (Q = 16,
// A = 30, Z = 44), the digits at positions 1 to 10.
inline constexpr std::string_view ScanLetters =
    "1234567890     QWERTYUIOP    ASDFGHJKL     ZXCVBNM";

// entry := (entry \ 256) * 256 + ABS(value): the low byte becomes ABS(value)
// and the hot-key position stays.
void SetItemState(int16_t& entry, int16_t& value);

// The parts of a state entry.
constexpr int hotKeyPosition(int16_t state) { return static_cast<uint16_t>(state) >> 8; }
using basic::lowByte;

}  // namespace mq::ui
