// A two-dimensional BASIC array, both lower bounds 0, stored as the period
// run time stores it (the first subscript varies fastest). A subscript
// outside the bounds is "Subscript out of range"; dimensioning again gives
// fresh elements.
//
//   basic::Array2<int16_t> a(15, 8);   // DIM a(15, 8)
//   a(3, 2) = 7;  a.upper1();         // 15, UBOUND(a, 1)
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "basic/errors.hpp"

namespace mq::basic {

template <class T>
class Array2 {
 public:
  // Not dimensioned yet: both upper bounds -1, every subscript out of range.
  Array2() = default;
  Array2(int upper1, int upper2) { redim(upper1, upper2); }

  // REDIM a(0 TO upper1, 0 TO upper2).
  void redim(int upper1, int upper2) {
    if (upper1 < 0 || upper2 < 0) RaiseError(kErrSubscriptOutOfRange);
    upper1_ = upper1;
    upper2_ = upper2;
    elements_.assign(static_cast<size_t>(upper1 + 1) * static_cast<size_t>(upper2 + 1), T{});
  }
  // UBOUND(a, 1) and UBOUND(a, 2).
  int upper1() const { return upper1_; }
  int upper2() const { return upper2_; }
  bool holds(int i, int j) const { return i >= 0 && i <= upper1_ && j >= 0 && j <= upper2_; }

  // Trades bounds and elements with storage kept elsewhere, so that a
  // routine works on a BASIC program's own array and gives it back after.
  // `elements` holds (upper1 + 1) * (upper2 + 1) of them, first subscript
  // fastest.
  void exchange(int& upper1, int& upper2, std::vector<T>& elements) {
    std::swap(upper1_, upper1);
    std::swap(upper2_, upper2);
    elements_.swap(elements);
  }

  T& operator()(int i, int j) { return elements_[index(i, j)]; }
  const T& operator()(int i, int j) const { return elements_[index(i, j)]; }

 private:
  size_t index(int i, int j) const {
    if (!holds(i, j)) RaiseError(kErrSubscriptOutOfRange);
    return static_cast<size_t>(j) * static_cast<size_t>(upper1_ + 1) + static_cast<size_t>(i);
  }

  int upper1_ = -1;
  int upper2_ = -1;
  std::vector<T> elements_;
};

}  // namespace mq::basic
