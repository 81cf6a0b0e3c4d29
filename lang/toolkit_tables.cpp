// The program's arrays lent to the toolkit's tables around a call (see
// lang/toolkit_tables.hpp).
#include "lang/toolkit_tables.hpp"

#include "lang/registry.hpp"
#include "pc/run.hpp"
#include "text/drawtext.hpp"
#include "text/outltext.hpp"
#include "video/video_data.hpp"

namespace mq::lang {

void requireTableShape(const ArrayData& array, int dims) {
  if (!array.allocated) return;
  bool fromZero = true;
  for (int d = 0; d < array.dims; ++d) fromZero = fromZero && array.lower[d] == 0;
  if (array.dims != dims || !fromZero) basic::RaiseError(basic::kErrSubscriptOutOfRange);
}

namespace {

ArrayData* lent(Vm& vm, const std::optional<places::ArrayRef>& ref) {
  return ref ? &ref->get(vm) : nullptr;
}

// The three tables of one font kind, lent together. A table the program
// lacks lends as an empty one, so the first use of it stops the program.
template <class Tables>
struct FontLoan {
  ArrayData missing;
  TableLoan<text::CharTable<std::string>> glyph;
  TableLoan<text::CharTable<int16_t>> width;
  SlotTableLoan<text::SlotTable<int16_t>> height;

  FontLoan(Vm& vm, const ProgramTables::Font& program, Tables& tables)
      : glyph(vm, orMissing(lent(vm, program.glyph)), tables.glyph, Lend::ReadWrite),
        width(vm, orMissing(lent(vm, program.width)), tables.width, Lend::ReadWrite),
        height(vm, orMissing(lent(vm, program.height)), tables.height) {}
  ArrayData* orMissing(ArrayData* array) { return array ? array : &missing; }
};

}  // namespace

struct SharedTablesLoan::Fonts {
  std::optional<FontLoan<text::GfnFontTables>> gfn;
  std::optional<FontLoan<text::QfnFontTables>> qfn;
};

SharedTablesLoan::SharedTablesLoan(Vm& vm, const ProgramTables& program, unsigned tables) {
  if (program.videoData) {
    const ArrayData& a = program.videoData->get(vm);
    if (a.allocated && a.total >= video::kVideoDataSlots) videoData_ = vm.at(a.address);
  }
  if (!videoData_ && (tables & kSharesVideoData)) basic::RaiseError(basic::kErrSubscriptOutOfRange);
  const bool gfn = (tables & kSharesGfnTables) && program.gfn.any();
  const bool qfn = (tables & kSharesQfnTables) && program.qfn.any();
  if (gfn || qfn) {
    fonts_ = std::make_unique<Fonts>();
    pc::Run& run = pc::currentRun();
    if (gfn) fonts_->gfn.emplace(vm, program.gfn, run.state<text::GfnFontTables>());
    if (qfn) fonts_->qfn.emplace(vm, program.qfn, run.state<text::QfnFontTables>());
  }
  if (videoData_) {
    std::memcpy(video::VideoData.table().data(), videoData_, sizeof(video::VideoDataTable));
  }
}

// The tables go back to the program also when the routine ends in an error
// the program may catch.
void SharedTablesLoan::giveBack() {
  if (videoData_) {
    std::memcpy(videoData_, video::VideoData.table().data(), sizeof(video::VideoDataTable));
    videoData_ = nullptr;
  }
  fonts_.reset();
}

SharedTablesLoan::~SharedTablesLoan() { giveBack(); }

void NativeCall::routineReturned() {
  if (loan_) loan_->giveBack();
}

}  // namespace mq::lang
