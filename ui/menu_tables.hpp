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

#include "basic/array2.hpp"
#include "basic/numbers.hpp"

namespace mq::ui {

// A table of (row, menu), both from 0.
template <class T>
class MenuTable : public basic::Array2<T> {
 public:
  // Not dimensioned yet: every subscript out of range.
  MenuTable() = default;
  MenuTable(int rowUpper, int menuUpper) : basic::Array2<T>(rowUpper, menuUpper) {}
  // UBOUND(table, 1) and UBOUND(table, 2).
  int rowUpper() const { return this->upper1(); }
  int menuUpper() const { return this->upper2(); }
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
