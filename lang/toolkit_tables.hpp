// A BASIC program's own arrays lent to the toolkit's tables for the length
// of one call: the menu tables a routine takes as arguments, and the font
// tables the main module shares by name (GfnGlyph, GfnWidth, GfnHeight and
// their Qfn twins). The routine works on the program's elements and bounds,
// so what it changes the program sees, and a subscript outside the
// program's bounds is "Subscript out of range": nothing is written outside
// the program's arrays.
//
//   ui::MenuTextTable text;
//   TableLoan<ui::MenuTextTable> loan(vm, call.array(0), text, Lend::ReadOnly);
//   ui::DrawMenuBar(text, state);        // reads MenuText$() itself
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "basic/errors.hpp"
#include "lang/code.hpp"
#include "lang/places.hpp"
#include "lang/vm.hpp"

namespace mq::lang {

enum class Lend : bool { ReadOnly, ReadWrite };

// A lent array has `dims` dimensions, each from 0, as the toolkit indexes
// its tables; an array of another shape is "Subscript out of range". An
// array not dimensioned yet lends no elements at all.
void requireTableShape(const ArrayData& array, int dims);

// Lends `from` (a string array or an INTEGER array) to `table`, an
// Array2-like table of two dimensions or a table of one (exchange with a
// vector alone), and takes it back on destruction, errors included.
template <class Table>
class TableLoan {
 public:
  using Element = std::remove_cvref_t<decltype(std::declval<Table&>()(0, 0))>;

  TableLoan(Vm& vm, ArrayData* from, Table& table, Lend lend)
      : vm_(vm), from_(from), table_(table), lend_(lend) {
    if (!from_) return;
    requireTableShape(*from_, 2);
    if (from_->allocated) {
      upper1_ = from_->count[0] - 1;
      upper2_ = from_->count[1] - 1;
    }
    take(elements_);
    table_.exchange(upper1_, upper2_, elements_);
  }
  ~TableLoan() {
    if (!from_) return;
    table_.exchange(upper1_, upper2_, elements_);
    giveBack(elements_);
  }
  TableLoan(const TableLoan&) = delete;
  TableLoan& operator=(const TableLoan&) = delete;

 private:
  void take(std::vector<Element>& into) {
    if constexpr (std::is_same_v<Element, std::string>) {
      into.swap(from_->strings);
    } else {
      into.resize(from_->allocated ? from_->total : 0);
      if (!into.empty())
        std::memcpy(into.data(), vm_.at(from_->address), into.size() * sizeof(int16_t));
    }
  }
  // The table keeps the program's shape (no routine lent a table
  // dimensions it again), but the copy back never goes beyond the array.
  void giveBack(std::vector<Element>& elements) {
    const size_t total = from_->allocated ? from_->total : 0;
    if constexpr (std::is_same_v<Element, std::string>) {
      elements.resize(total);
      from_->strings.swap(elements);
    } else if (lend_ == Lend::ReadWrite && total > 0) {
      std::memcpy(vm_.at(from_->address), elements.data(),
                  std::min(total, elements.size()) * sizeof(int16_t));
    }
  }

  Vm& vm_;
  ArrayData* from_;
  Table& table_;
  Lend lend_;
  int upper1_ = -1, upper2_ = -1;
  std::vector<Element> elements_;
};

// The same for a table of one dimension (a font's heights by slot).
template <class Table>
class SlotTableLoan {
 public:
  SlotTableLoan(Vm& vm, ArrayData* from, Table& table) : vm_(vm), from_(from), table_(table) {
    if (!from_) return;
    requireTableShape(*from_, 1);
    elements_.resize(from_->allocated ? from_->total : 0);
    if (!elements_.empty()) std::memcpy(elements_.data(), vm_.at(from_->address), bytes());
    table_.exchange(elements_);
  }
  ~SlotTableLoan() {
    if (!from_) return;
    table_.exchange(elements_);
    const size_t total = from_->allocated ? from_->total : 0;
    elements_.resize(total);
    if (total > 0) std::memcpy(vm_.at(from_->address), elements_.data(), bytes());
  }
  SlotTableLoan(const SlotTableLoan&) = delete;
  SlotTableLoan& operator=(const SlotTableLoan&) = delete;

 private:
  size_t bytes() const { return elements_.size() * sizeof(int16_t); }

  Vm& vm_;
  ArrayData* from_;
  Table& table_;
  std::vector<int16_t> elements_;
};

// The arrays of the main module that the toolkit shares by name, as the
// compiler found them for a call (none when the program has no such array).
struct ProgramTables {
  std::optional<places::ArrayRef> videoData;
  struct Font {
    std::optional<places::ArrayRef> glyph, width, height;
    bool any() const { return glyph || width || height; }
  } gfn, qfn;
};

// For one call of a routine that uses `tables` (SharedTables): the
// program's VideoData becomes the settings table (it must cover every
// slot when the routine uses it, else "Subscript out of range"), and the
// program's font tables, when it has any, the toolkit's font tables; all
// go back to the program when the call ends.
class SharedTablesLoan {
 public:
  SharedTablesLoan(Vm& vm, const ProgramTables& program, unsigned tables);
  ~SharedTablesLoan();
  // Gives the tables back now (once).
  void giveBack();
  SharedTablesLoan(const SharedTablesLoan&) = delete;
  SharedTablesLoan& operator=(const SharedTablesLoan&) = delete;

 private:
  struct Fonts;
  uint8_t* videoData_ = nullptr;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace mq::lang
