// The pixel ports: EGA/VGA planar memory through the graphics controller,
// and the packed layouts (CGA's two banks, Hercules' four, 256-colour bytes)
// by read-modify-write of their bytes. Every access goes over the bus.
// Depends on: basic/pixels, basic/screen_state, pc/machine.
#include "basic/pixels.hpp"

#include <array>
#include <memory>
#include <vector>

#include "basic/screen_state.hpp"
#include "pc/bus.hpp"

namespace mq::basic::detail {
namespace {

constexpr uint16_t kSeqIndexPort = 0x3C4;
constexpr uint16_t kGcIndexPort = 0x3CE;
constexpr uint8_t SeqMapMask = 2;
constexpr uint8_t GcColourCompare = 2;
constexpr uint8_t GcDataRotate = 3;
constexpr int kFunctionShift = 3;  // the function select's place in the data rotate register
constexpr uint8_t GcReadMapSelect = 4;
constexpr uint8_t GcMode = 5;
constexpr uint8_t GcColourDontCare = 7;
constexpr uint8_t GcBitMask = 8;
constexpr uint8_t kWriteMode1 = 0x01;
constexpr uint8_t kWriteMode2 = 0x02;
constexpr uint8_t kReadMode1 = 0x08;
constexpr uint8_t kAllPlanes = 0x0F;
constexpr uint8_t kAllBits = 0xFF;

constexpr uint16_t kCgaOddBank = 0x2000;
constexpr uint16_t kHerculesBank = 0x2000;

pc::Machine& bus() { return pc::machine(); }

template <class Access>
[[gnu::always_inline]] inline void setRegister(Access& access, uint16_t indexPort, uint8_t index,
                                               uint8_t value) {
  access.outw(indexPort, static_cast<uint16_t>(index | (value << 8)));
}
void setRegister(uint16_t indexPort, uint8_t index, uint8_t value) {
  setRegister(bus(), indexPort, index, value);
}

// Each byte with its bits in the opposite order.
constexpr std::array<uint8_t, 256> kReversedBits = [] {
  std::array<uint8_t, 256> table{};
  for (int value = 0; value < 256; ++value) {
    for (int bit = 0; bit < 8; ++bit) {
      if (value & (1 << bit)) table[value] = static_cast<uint8_t>(table[value] | (0x80 >> bit));
    }
  }
  return table;
}();

uint8_t pixelBit(int x) { return static_cast<uint8_t>(0x80 >> (x & 7)); }

// The mask of the pixels x1 .. x2 that fall in the byte of x1 / 8 = x2 / 8.
uint8_t byteMask(int x1, int x2) {
  return static_cast<uint8_t>((0xFF >> (x1 & 7)) & (0xFF << (7 - (x2 & 7))));
}

// ---------------------------------------------------------------- planar

class PlanarPort : public PixelPort {
 public:
  using PixelPort::PixelPort;

  // Write mode 2: the pixel value's bits go to the planes, the bit mask
  // picks the pixels, and the latches (loaded by a read) keep the others.
  void begin() override { setRegister(kGcIndexPort, GcMode, kWriteMode2); }
  void end() override {
    setRegister(kGcIndexPort, GcBitMask, kAllBits);
    setRegister(kGcIndexPort, GcMode, 0);
  }

  void plot(int x, int y, int colour) override {
    const uint16_t offset = address(x, y);
    setRegister(kGcIndexPort, GcBitMask, pixelBit(x));
    bus().read(segment_, offset);
    bus().write(segment_, offset, planeBits(colour));
  }

  int read(int x, int y) override {
    const uint16_t offset = address(x, y);
    const uint8_t bit = pixelBit(x);
    uint8_t planes = 0;
    for (uint8_t plane = 0; plane < 4; ++plane) {
      if ((usedPlanes() & (1 << plane)) == 0) continue;
      setRegister(kGcIndexPort, GcReadMapSelect, plane);
      if (bus().read(segment_, offset) & bit) planes = static_cast<uint8_t>(planes | (1 << plane));
    }
    return colourOf(planes);
  }

  // The bytes between the first and the last take every bit from the
  // value: no latches needed, one string store. A partial byte is read
  // first, for the latches.
  void span(int y, int x1, int x2, int colour) override {
    const uint8_t value = planeBits(colour);
    pc::Bus b{pc::machine()};
    const uint16_t rowStart = address(0, y);
    const int first = x1 >> 3;
    const int last = x2 >> 3;
    const uint8_t firstMask = byteMask(x1, first == last ? x2 : first * 8 + 7);
    setRegister(b, kGcIndexPort, GcBitMask, firstMask);
    spanByte(b, static_cast<uint16_t>(rowStart + first), firstMask, value);
    if (last == first) return;
    if (last - first > 1) {
      if (firstMask != kAllBits) setRegister(b, kGcIndexPort, GcBitMask, kAllBits);
      b.storeBytes(segment_, static_cast<uint16_t>(rowStart + first + 1),
                   static_cast<uint32_t>(last - first - 1), value);
    }
    const uint8_t lastMask = byteMask(last * 8, x2);
    const uint8_t maskNow = last - first > 1 ? kAllBits : firstMask;
    if (lastMask != maskNow) setRegister(b, kGcIndexPort, GcBitMask, lastMask);
    spanByte(b, static_cast<uint16_t>(rowStart + last), lastMask, value);
  }

  // A tile row is one pattern byte per plane: write mode 0, one plane at a
  // time through the map mask, the bit mask keeping the pixels outside.
  void tileSpan(int y, int x1, int x2, const Tile& tile) override {
    const auto& row = tile.row(y);
    setRegister(kGcIndexPort, GcMode, 0);
    forEachByte(y, x1, x2, [&](uint16_t offset, uint8_t mask) {
      setRegister(kGcIndexPort, GcBitMask, mask);
      bus().read(segment_, offset);
      for (uint8_t plane = 0; plane < 4; ++plane) {
        if ((usedPlanes() & (1 << plane)) == 0) continue;
        setRegister(kSeqIndexPort, SeqMapMask, static_cast<uint8_t>(1 << plane));
        bus().write(segment_, offset, patternByte(row, plane));
      }
    });
    setRegister(kSeqIndexPort, SeqMapMask, kAllPlanes);
    setRegister(kGcIndexPort, GcMode, kWriteMode2);
  }

  bool showsTile(int y, int x1, int x2, const Tile& tile) override {
    const auto& row = tile.row(y);
    bool shows = true;
    for (uint8_t plane = 0; plane < 4 && shows; ++plane) {
      if ((usedPlanes() & (1 << plane)) == 0) continue;
      setRegister(kGcIndexPort, GcReadMapSelect, plane);
      const uint8_t pattern = patternByte(row, plane);
      forEachByte(y, x1, x2, [&](uint16_t offset, uint8_t mask) {
        if (shows && ((bus().read(segment_, offset) ^ pattern) & mask) != 0) shows = false;
      });
    }
    return shows;
  }

  // Write mode 1 stores the latches that the read of the source loaded:
  // all four planes of eight pixels per byte.
  void copyRow(int from, int to) override {
    setRegister(kGcIndexPort, GcMode, kWriteMode1);
    const uint16_t source = address(0, from);
    const uint16_t target = address(0, to);
    for (int byte = 0; byte < mode_.bytesPerRow; ++byte) {
      bus().read(segment_, static_cast<uint16_t>(source + byte));
      bus().write(segment_, static_cast<uint16_t>(target + byte), 0);
    }
    setRegister(kGcIndexPort, GcMode, kWriteMode2);
  }

  // Read mode 1 compares eight pixels at once with the border colour.
  void borderBits(int y, int border, std::vector<uint64_t>& words) override {
    pc::Bus b{pc::machine()};
    setRegister(b, kGcIndexPort, GcColourCompare, planeBits(border));
    setRegister(b, kGcIndexPort, GcColourDontCare, usedPlanes());
    setRegister(b, kGcIndexPort, GcMode, kReadMode1);
    const int bytes = mode_.width / 8;
    row_.resize(static_cast<size_t>(bytes));
    b.readBytes(segment_, address(0, y), static_cast<uint32_t>(bytes), row_.data());
    for (int byte = 0; byte < bytes; ++byte) {
      // Video bit 7 is the leftmost pixel; the words keep pixel x at bit x.
      const uint64_t bits = kReversedBits[row_[static_cast<size_t>(byte)]];
      words[static_cast<size_t>(byte / 8)] |= bits << ((byte % 8) * 8);
    }
    // Back to the write mode that begin() set, for the spans that follow.
    setRegister(b, kGcIndexPort, GcMode, kWriteMode2);
    setRegister(b, kGcIndexPort, GcColourDontCare, kAllPlanes);
  }

  uint8_t planesOf(int storedPlane) const override {
    switch (mode_.layout) {
      case Layout::PlanarMono:
        return static_cast<uint8_t>(storedPlane == 0 ? 0x01 : 0x04);
      case Layout::PlanarTwo:
        return kAllPlanes;
      default:
        return static_cast<uint8_t>(1 << storedPlane);
    }
  }

  // The row's video bytes of one plane, shifted so pixel x lands on bit 7.
  void readPlaneRow(int y, int x, int count, int plane, uint8_t* out) override {
    setRegister(kGcIndexPort, GcReadMapSelect, static_cast<uint8_t>(plane));
    const int first = x >> 3;
    const int last = (x + count - 1) >> 3;
    const int shift = x & 7;
    const int outBytes = (count + 7) / 8;
    const uint16_t rowStart = address(0, y);
    uint8_t previous = bus().read(segment_, static_cast<uint16_t>(rowStart + first));
    for (int i = 0; i < outBytes; ++i) {
      const int nextByte = first + i + 1;
      const uint8_t next = shift != 0 && nextByte <= last
                               ? bus().read(segment_, static_cast<uint16_t>(rowStart + nextByte))
                               : 0;
      out[i] = static_cast<uint8_t>(previous << shift | next >> (8 - shift));
      previous = next;
    }
    if (count % 8 != 0) out[outBytes - 1] &= static_cast<uint8_t>(0xFF << (8 - count % 8));
  }

  // Write mode 0 through the map mask: each video byte's bits from the
  // stored bits shifted into place, the bit mask keeping the pixels beyond
  // the edges, the latches (loaded by a read) the other operand.
  void writePlaneRow(int y, int x, int count, uint8_t planes, const uint8_t* bits,
                     int function) override {
    setRegister(kGcIndexPort, GcMode, 0);
    setRegister(kSeqIndexPort, SeqMapMask, planes);
    setRegister(kGcIndexPort, GcDataRotate, static_cast<uint8_t>(function << kFunctionShift));
    const int shift = x & 7;
    const int bytes = (count + 7) / 8;
    const auto storedByte = [&](int i) -> uint8_t { return i >= 0 && i < bytes ? bits[i] : 0; };
    forEachByte(y, x, x + count - 1, [&](uint16_t offset, uint8_t mask) {
      const int i = (offset - address(x, y));
      const auto value = static_cast<uint8_t>(storedByte(i) >> shift |
                                              (shift ? storedByte(i - 1) << (8 - shift) : 0));
      setRegister(kGcIndexPort, GcBitMask, mask);
      bus().read(segment_, offset);
      bus().write(segment_, offset, value);
    });
    setRegister(kGcIndexPort, GcDataRotate, 0);
    setRegister(kSeqIndexPort, SeqMapMask, kAllPlanes);
    setRegister(kGcIndexPort, GcMode, kWriteMode2);
  }

 private:
  [[gnu::always_inline]] void spanByte(pc::Bus& b, uint16_t offset, uint8_t mask, uint8_t value) {
    if (mask == kAllBits) {
      b.write(segment_, offset, value);
    } else {
      b.readThenWrite(segment_, offset, value);
    }
  }

  uint16_t address(int x, int y) const {
    return static_cast<uint16_t>(y * mode_.bytesPerRow + (x >> 3));
  }

  std::vector<uint8_t> row_;  // a row's colour-compare bytes

  template <class Body>
  void forEachByte(int y, int x1, int x2, Body body) {
    const uint16_t rowStart = address(0, y);
    const int first = x1 >> 3;
    const int last = x2 >> 3;
    for (int byte = first; byte <= last; ++byte) {
      const int from = byte == first ? x1 : byte * 8;
      const int to = byte == last ? x2 : byte * 8 + 7;
      body(static_cast<uint16_t>(rowStart + byte), byteMask(from, to));
    }
  }

  uint8_t usedPlanes() const {
    switch (mode_.layout) {
      case Layout::PlanarMono:
        return 0x05;
      case Layout::PlanarTwo:
        return 0x01;
      default:
        return kAllPlanes;
    }
  }

  // Pixel value to plane bits and back. The monochrome mode keeps its two
  // colour bits in planes 0 and 2; the two-colour mode shows plane 0 only.
  uint8_t planeBits(int colour) const {
    switch (mode_.layout) {
      case Layout::PlanarMono:
        return static_cast<uint8_t>((colour & 1) | ((colour & 2) << 1));
      case Layout::PlanarTwo:
        return (colour & 1) ? kAllPlanes : 0;
      default:
        return static_cast<uint8_t>(colour & kAllPlanes);
    }
  }

  int colourOf(uint8_t planes) const {
    switch (mode_.layout) {
      case Layout::PlanarMono:
        return (planes & 1) | ((planes >> 1) & 2);
      case Layout::PlanarTwo:
        return planes & 1;
      default:
        return planes;
    }
  }

  uint8_t patternByte(const std::array<uint8_t, 4>& row, uint8_t plane) const {
    switch (mode_.layout) {
      case Layout::PlanarMono:
        return row[plane == 0 ? 0 : 1];
      case Layout::PlanarTwo:
        return row[0];
      default:
        return row[plane];
    }
  }
};

// ---------------------------------------------------------------- packed

class PackedPort : public PixelPort {
 public:
  using PixelPort::PixelPort;

  void plot(int x, int y, int colour) override {
    const Place p = place(x, y);
    const uint8_t old = bus().read(segment_, p.offset);
    const uint8_t value =
        static_cast<uint8_t>((old & ~(p.mask << p.shift)) | ((colour & p.mask) << p.shift));
    bus().write(segment_, p.offset, value);
  }

  int read(int x, int y) override {
    const Place p = place(x, y);
    return (bus().read(segment_, p.offset) >> p.shift) & p.mask;
  }

  // A row's bytes lie together in every packed layout.
  void copyRow(int from, int to) override {
    const uint16_t source = place(0, from).offset;
    const uint16_t target = place(0, to).offset;
    for (int byte = 0; byte < mode_.bytesPerRow; ++byte) {
      bus().write(segment_, static_cast<uint16_t>(target + byte),
                  bus().read(segment_, static_cast<uint16_t>(source + byte)));
    }
  }

 private:
  struct Place {
    uint16_t offset;
    int shift;
    int mask;
  };

  Place place(int x, int y) const {
    switch (mode_.layout) {
      case Layout::Cga4:
        return {static_cast<uint16_t>(cgaRow(y) + (x >> 2)), 6 - 2 * (x & 3), 3};
      case Layout::Cga2:
        return {static_cast<uint16_t>(cgaRow(y) + (x >> 3)), 7 - (x & 7), 1};
      case Layout::Hercules:
        return {static_cast<uint16_t>(kHerculesBank * (y & 3) + mode_.bytesPerRow * (y >> 2) +
                                      (x >> 3)),
                7 - (x & 7), 1};
      default:
        return {static_cast<uint16_t>(y * mode_.bytesPerRow + x), 0, 0xFF};
    }
  }

  uint16_t cgaRow(int y) const {
    return static_cast<uint16_t>((y & 1) * kCgaOddBank + (y >> 1) * mode_.bytesPerRow);
  }
};

struct PortCache {
  std::unique_ptr<PixelPort> port;
  const ModeInfo* mode = nullptr;
  uint16_t segment = 0;
};

}  // namespace

void PixelPort::span(int y, int x1, int x2, int colour) {
  for (int x = x1; x <= x2; ++x) plot(x, y, colour);
}

void PixelPort::tileSpan(int y, int x1, int x2, const Tile& tile) {
  for (int x = x1; x <= x2; ++x) plot(x, y, tileColour(tile, x, y));
}

bool PixelPort::showsTile(int y, int x1, int x2, const Tile& tile) {
  for (int x = x1; x <= x2; ++x) {
    if (read(x, y) != tileColour(tile, x, y)) return false;
  }
  return true;
}

void PixelPort::borderBits(int y, int border, std::vector<uint64_t>& words) {
  for (int x = 0; x < mode_.width; ++x) {
    if (read(x, y) == border) words[static_cast<size_t>(x / 64)] |= uint64_t{1} << (x % 64);
  }
}

void PixelPort::copyRow(int from, int to) {
  for (int x = 0; x < mode_.width; ++x) plot(x, to, read(x, from));
}

int PixelPort::tileColour(const Tile& tile, int x, int y) const {
  const auto& row = tile.row(y);
  switch (mode_.layout) {
    case Layout::Planar16:
    case Layout::PlanarMono: {
      int colour = 0;
      for (int k = 0; k < tile.rowBytes; ++k) colour |= ((row[k] >> (7 - (x & 7))) & 1) << k;
      return colour;
    }
    case Layout::Cga4:
      return (row[0] >> (6 - 2 * (x & 3))) & 3;
    case Layout::Linear256:
      return row[0];
    default:
      return (row[0] >> (7 - (x & 7))) & 1;
  }
}

PixelPort& pixelPort() {
  const ModeInfo& mode = requireGraphicsMode();
  const uint16_t segment = screenState().activeSegment();
  PortCache& cache = pc::currentRun().state<PortCache>();
  if (cache.mode != &mode || cache.segment != segment) {
    const bool planar = mode.layout == Layout::Planar16 || mode.layout == Layout::PlanarMono ||
                        mode.layout == Layout::PlanarTwo;
    if (planar) {
      cache.port = std::make_unique<PlanarPort>(mode, segment);
    } else {
      cache.port = std::make_unique<PackedPort>(mode, segment);
    }
    cache.mode = &mode;
    cache.segment = segment;
  }
  return *cache.port;
}

}  // namespace mq::basic::detail
