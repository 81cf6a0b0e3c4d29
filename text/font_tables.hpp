// The font tables a program dimensions and the font modules fill: a table
// indexed by character index (0 to an upper bound) and font slot (0 to
// slots - 1), and one indexed by font slot alone. They behave as BASIC
// arrays: an index outside the dimensions is the run-time error
// "Subscript out of range", and dimensioning again gives fresh, empty
// elements.
#pragma once

#include <cstdint>
#include <vector>

#include "basic/array2.hpp"
#include "basic/errors.hpp"
#include "pc/run.hpp"

namespace mq::text {

// A table indexed by character index (0 to an upper bound) and font slot.
template <class T>
class CharTable : public basic::Array2<T> {
 public:
  // REDIM table(0 TO upperBound, 0 TO slots - 1).
  void dim(int upperBound, int slots) { this->redim(upperBound, slots - 1); }
  // UBOUND(table, 1); -1 while the table is not dimensioned.
  int upperBound() const { return this->upper1(); }
  int slots() const { return this->upper2() + 1; }
};

template <class T>
class SlotTable {
 public:
  void dim(int slots) {
    if (slots < 1) basic::RaiseError(basic::kErrSubscriptOutOfRange);
    elements_.assign(static_cast<size_t>(slots), T{});
  }
  int slots() const { return static_cast<int>(elements_.size()); }
  // Trades elements with storage kept elsewhere (a program's own array).
  void exchange(std::vector<T>& elements) { elements_.swap(elements); }
  T& operator()(int slot) {
    if (slot < 0 || slot >= slots()) basic::RaiseError(basic::kErrSubscriptOutOfRange);
    return elements_[static_cast<size_t>(slot)];
  }

 private:
  std::vector<T> elements_;
};

// A table that lives in the current run's state block `Tables` as its
// member `member`; every module and the program reach the same table by name.
template <class Tables, class Table, Table Tables::*member>
struct RunTable {
  Table& table() const { return pc::currentRun().state<Tables>().*member; }
  template <class... Index>
  decltype(auto) operator()(Index... index) const {
    return table()(index...);
  }
};

}  // namespace mq::text
