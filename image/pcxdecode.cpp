// DecodePcxCga, DecodePcxVE, DecodePcxHerc and DecodePcx256: one run-length
// decoder over the read buffer, and for each adapter the way a completed
// data line moves the writing on (bank, plane or row). Depends on pc/ (the
// bus) and video/ (BaseSegVE, BaseSegCga, BaseSegHerc, the register names).
#include "image/pcxdecode.hpp"

#include <algorithm>

#include "image/pcxfile.hpp"
#include "pc/memory_map.hpp"
#include "video/low_level_state.hpp"
#include "video/vga_ports.hpp"

namespace mq::image {
namespace {

constexpr uint8_t kRunCode = 0xC1;  // C1h to FFh: a run of (code - C0h) bytes
constexpr uint8_t kRunBase = 0xC0;

// The memory of one adapter family: where its window lies in the address
// space, the row width and the number of rows its screen shows.
struct Family {
  uint32_t windowStart;
  uint32_t windowEnd;
  uint16_t pageStep;
  uint16_t rowBytes;
  uint16_t rows;
  uint16_t bankBytes;  // 0 for linear rows
  uint16_t banks;
};

constexpr uint32_t kEgaWindow = 0xA0000;
constexpr uint32_t kCgaWindow = 0xB8000;
constexpr uint32_t kHercWindow = 0xB0000;
constexpr uint32_t kWindow64K = 0x10000;
constexpr uint32_t kWindow32K = 0x8000;
constexpr uint16_t kBankBytes = 0x2000;
constexpr uint16_t kPlanarRows350 = 350;
constexpr uint16_t kPlanarRows480 = 480;
constexpr uint8_t kBiosMode640x480Mono = 0x11;
constexpr uint8_t kBiosMode640x480 = 0x12;
constexpr int kPlanesInMemory = 4;

// The page of a family: its segment, and how many bytes of the family's
// window lie from the page start on.
struct Page {
  uint16_t segment = 0;
  uint32_t bytes = 0;
};

Page pageOf(const Family& family, uint16_t baseSegment, int16_t page) {
  Page p;
  p.segment = static_cast<uint16_t>(baseSegment + page * family.pageStep);
  const uint32_t start = static_cast<uint32_t>(p.segment) << 4;
  if (start >= family.windowStart && start < family.windowEnd) p.bytes = family.windowEnd - start;
  return p;
}

// Where the bytes of the current data line go: the row's offset in the page
// and how many of its bytes may be written.
class RowWriter {
 public:
  RowWriter(pc::Machine& machine, const Family& family, Page page)
      : machine_(machine), family_(family), page_(page) {}

  void startRow(uint16_t row) {
    writable_ = 0;
    if (row >= family_.rows) return;
    const uint32_t offset = family_.banks > 1
                                ? (row % family_.banks) * uint32_t{family_.bankBytes} +
                                      (row / family_.banks) * uint32_t{family_.rowBytes}
                                : row * uint32_t{family_.rowBytes};
    if (offset >= page_.bytes) return;
    rowOffset_ = offset;
    writable_ = static_cast<uint16_t>(std::min<uint32_t>(family_.rowBytes, page_.bytes - offset));
  }
  void stopWriting() { writable_ = 0; }
  void put(uint16_t column, uint8_t value) {
    if (column < writable_) {
      machine_.write(page_.segment, static_cast<uint16_t>(rowOffset_ + column), value);
    }
  }
  bool pastScreen(uint16_t row) const { return row >= family_.rows; }

 private:
  pc::Machine& machine_;
  const Family& family_;
  Page page_;
  uint32_t rowOffset_ = 0;
  uint16_t writable_ = 0;
};

// The read buffer as the decoder takes bytes from it. R, the number of
// unread bytes minus one, is end - position - 1.
class ReadBuffer {
 public:
  explicit ReadBuffer(pc::Machine& machine) : machine_(machine) {}

  // Refills when at most one unread byte is left; false when the data has
  // ended (a read error, or nothing more in the file and the buffer empty).
  bool ready() {
    if (end_ - position_ <= 1 && !fileEnded_ && !refill()) return false;
    return position_ < end_;
  }
  bool empty() const { return position_ >= end_; }
  uint8_t take() { return machine_.read(kPcxDataSegment, position_++); }

 private:
  bool refill() {
    PcxState& s = pcxState();
    if (end_ - position_ == 1) {
      // The last byte moves to the front so that a run's two bytes stay together.
      machine_.write(kPcxDataSegment, kReadBufferOffset, take());
      s.readPosition = kReadBufferOffset + 1;
    } else {
      s.readPosition = kReadBufferOffset;
      if (!first_) s.nextReadSize = kReadBufferSize;
    }
    first_ = false;
    if (detail::readPcxBlock() != 0) return false;
    position_ = kReadBufferOffset;
    end_ = static_cast<uint16_t>(s.readPosition + s.lastReadCount);
    if (s.lastReadCount == 0) fileEnded_ = true;
    return true;
  }

  pc::Machine& machine_;
  uint16_t position_ = 0;
  uint16_t end_ = 0;
  bool first_ = true;
  bool fileEnded_ = false;
};

// Decodes the open picture. Layout supplies lineDone(), called when a data
// line is complete, which moves to the next plane or row and counts rows in
// PcxState::lineCounter, and the RowWriter of the current line.
template <class Layout>
void decodeRuns(pc::Machine& machine, Layout& layout) {
  PcxState& s = pcxState();
  const uint16_t lastRow = static_cast<uint16_t>(s.ymax - s.ymin);
  ReadBuffer buffer(machine);
  uint16_t column = 0;
  s.lineCounter = 0;
  layout.writer().startRow(0);
  while (buffer.ready()) {
    const uint8_t code = buffer.take();
    uint8_t count = 1;
    uint8_t value = code;
    if (code >= kRunCode) {
      if (buffer.empty()) return;
      count = static_cast<uint8_t>(code - kRunBase);
      value = buffer.take();
    }
    for (; count > 0; --count) {
      layout.writer().put(column, value);
      if (++column == s.bytesPerLine) {
        column = 0;
        layout.lineDone();
        if (layout.writer().pastScreen(s.lineCounter)) return;
      }
    }
    // The end is tested only where a run or a literal ends a data line.
    if (column == 0 && s.lineCounter > lastRow) return;
  }
}

// CGA, Hercules and 256 colours: every data line is one screen row.
class RowLayout {
 public:
  RowLayout(pc::Machine& machine, const Family& family, Page page)
      : writer_(machine, family, page) {}
  RowWriter& writer() { return writer_; }
  void lineDone() {
    PcxState& s = pcxState();
    ++s.lineCounter;
    writer_.startRow(s.lineCounter);
  }

 private:
  RowWriter writer_;
};

void decodeRows(const Family& family, uint16_t baseSegment, int16_t page) {
  pc::Machine& machine = pc::machine();
  RowLayout layout(machine, family, pageOf(family, baseSegment, page));
  decodeRuns(machine, layout);
  detail::closePcxFile();
}

// EGA/VGA planar: a screen row is one data line per plane, plane 0 first,
// each written through the sequencer's map mask.
class PlanarLayout {
 public:
  PlanarLayout(pc::Machine& machine, const Family& family, Page page)
      : machine_(machine), writer_(machine, family, page) {
    const uint8_t planes = pcxState().planes;
    // A header with no planes is read as one plane a row.
    planes_ = planes == 0 ? 1 : planes;
  }
  RowWriter& writer() { return writer_; }
  void lineDone() {
    PcxState& s = pcxState();
    if (++plane_ == planes_) {
      plane_ = 0;
      ++s.lineCounter;
    }
    selectPlane(plane_);
    writer_.startRow(s.lineCounter);
    // Data lines of planes the adapter does not have are read and dropped.
    if (plane_ >= kPlanesInMemory) writer_.stopWriting();
  }
  void selectPlane(int plane) {
    const auto mask = static_cast<uint8_t>(plane < 8 ? 1u << plane : 0u);
    video::seqWrite(machine_, video::SeqMapMask, mask);
  }

 private:
  pc::Machine& machine_;
  RowWriter writer_;
  int planes_ = 1;
  int plane_ = 0;
};

uint16_t planarScreenRows(pc::Machine& machine) {
  const uint8_t mode = machine.read(pc::kBiosDataSegment, pc::bda::kVideoMode);
  return mode == kBiosMode640x480 || mode == kBiosMode640x480Mono ? kPlanarRows480 : kPlanarRows350;
}

}  // namespace

void DecodePcxCga(int16_t page) {
  pc::machine().chargeRoutineCall();
  static constexpr Family kCga{
      kCgaWindow, kCgaWindow + kWindow32K, video::kPageStepCga, 80, 200, kBankBytes, 2};
  decodeRows(kCga, video::lowLevel().BaseSegCga, page);
}

void DecodePcxHerc(int16_t page) {
  pc::machine().chargeRoutineCall();
  static constexpr Family kHerc{
      kHercWindow, kHercWindow + kWindow64K, video::kPageStepHerc, 90, 348, kBankBytes, 4};
  decodeRows(kHerc, video::lowLevel().BaseSegHerc, page);
}

void DecodePcx256(int16_t page) {
  pc::machine().chargeRoutineCall();
  static constexpr Family k256{kEgaWindow, kEgaWindow + kWindow64K, video::kPageStepVE, 320, 200, 0,
                               1};
  decodeRows(k256, video::lowLevel().BaseSegVE, page);
}

void DecodePcxVE(int16_t page) {
  pc::Machine& machine = pc::machine();
  machine.chargeRoutineCall();
  const Family planar{
      kEgaWindow, kEgaWindow + kWindow64K, video::kPageStepVE, 80, planarScreenRows(machine), 0, 1};
  video::seqWrite(machine, video::SeqMapMask, 0x0F);
  video::gcWrite(machine, video::GcEnableSetReset, 0x00);
  video::gcWrite(machine, video::GcColourCompare, 0x00);
  video::gcWrite(machine, video::GcDataRotate, 0x00);
  video::gcWrite(machine, video::GcMode, 0x00);
  video::gcWrite(machine, video::GcBitMask, 0xFF);
  video::gcWrite(machine, video::GcColourDontCare, 0x0F);
  PlanarLayout layout(machine, planar, pageOf(planar, video::lowLevel().BaseSegVE, page));
  layout.selectPlane(0);
  decodeRuns(machine, layout);
  video::seqWrite(machine, video::SeqMapMask, 0x0F);
  video::gcWrite(machine, video::GcEnableSetReset, 0x00);
  video::gcWrite(machine, video::GcDataRotate, 0x00);
  video::gcWrite(machine, video::GcBitMask, 0xFF);
  detail::closePcxFile();
}

}  // namespace mq::image
