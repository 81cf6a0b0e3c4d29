// GPrint0VE, GPrintTransparentVE, GPrintScanLineVE: one body that prints a
// string cell by cell into the planar drawing page (DrawSegVE, BytesPerRowVE)
// from the BIOS font that INT 43h points at. Opaque cells take two latch
// passes per scan line (background through a full bit mask, then foreground
// through the glyph's bit mask); transparent cells take the second only.
// Depends on: the machine's bus, the low-level state (video/).
#include "text/gprint.hpp"

#include "pc/memory_map.hpp"
#include "pc/run.hpp"
#include "video/low_level_state.hpp"
#include "video/vga_ports.hpp"

namespace mq::text {

namespace {

using video::GcBitMask;
using video::GcColourDontCare;
using video::GcDataRotate;
using video::GcMode;
using video::SeqMapMask;

constexpr uint8_t kWriteMode2 = 0x02;
constexpr uint8_t kAllPlanes = 0x0F;

// The step between a glyph's scan lines inside a cell is fixed at 80 bytes.
constexpr uint16_t kGlyphLineStep = 80;

enum class Background { Opaque, Transparent };

void printCell(pc::Machine& m, uint16_t segment, uint16_t cell, uint8_t code, uint8_t foreground,
               uint8_t background, Background mode) {
  const uint8_t height = m.read(pc::kBiosDataSegment, pc::bda::kCharHeight);
  const uint16_t fontOffset = m.readWord(0, pc::kVectorGraphicsFont);
  const uint16_t fontSegment = m.readWord(0, pc::kVectorGraphicsFont + 2);
  const auto glyph = static_cast<uint16_t>(fontOffset + code * height);
  video::gcWrite(m, GcMode, kWriteMode2);
  video::seqWrite(m, SeqMapMask, kAllPlanes);
  for (uint16_t line = 0; line < height; ++line) {
    const uint8_t bits = m.read(fontSegment, static_cast<uint16_t>(glyph + line));
    const auto at = static_cast<uint16_t>(cell + kGlyphLineStep * line);
    if (mode == Background::Opaque) {
      video::gcWrite(m, GcBitMask, 0xFF);
      m.read(segment, at);
      m.write(segment, at, background);
    }
    video::gcWrite(m, GcBitMask, bits);
    m.read(segment, at);
    m.write(segment, at, foreground);
  }
}

void restController(pc::Machine& m) {
  video::gcWrite(m, GcBitMask, 0xFF);
  video::gcWrite(m, GcMode, 0x00);
  video::gcWrite(m, GcDataRotate, 0x00);
  video::gcWrite(m, GcColourDontCare, 0x0F);
}

void printString(uint16_t start, int column, std::string_view text, int colour, Background mode) {
  auto& m = pc::machine();
  const auto& state = video::lowLevel();
  const uint16_t segment = state.DrawSegVE;
  const uint16_t columns = state.BytesPerRowVE;
  const auto foreground = static_cast<uint8_t>(colour & 0xFF);
  const auto background = static_cast<uint8_t>((colour >> 8) & 0xFF);
  const auto length = static_cast<uint16_t>(text.size());
  uint16_t cell = start;
  size_t next = 0;
  // The cells left on the first row, compared unsigned as the processor does.
  const auto firstRow = static_cast<uint16_t>(columns - (column - 1));
  uint16_t onRow = length < firstRow ? length : firstRow;
  auto remaining = static_cast<uint16_t>(length - onRow);
  while (onRow > 0) {
    for (uint16_t i = 0; i < onRow; ++i, ++cell) {
      printCell(m, segment, cell, static_cast<uint8_t>(text[next++]), foreground, background, mode);
    }
    if (remaining == 0) break;
    const uint8_t height = m.read(pc::kBiosDataSegment, pc::bda::kCharHeight);
    cell = static_cast<uint16_t>(cell + columns * (height - 1));
    onRow = remaining < columns ? remaining : columns;
    remaining = static_cast<uint16_t>(remaining - onRow);
  }
  restController(m);
}

uint16_t textRowOffset(int row, int column) {
  const auto& state = video::lowLevel();
  const uint8_t height = pc::machine().read(pc::kBiosDataSegment, pc::bda::kCharHeight);
  return static_cast<uint16_t>((row - 1) * state.BytesPerRowVE * height + (column - 1));
}

}  // namespace

void GPrint0VE(int row, int column, std::string_view text, int colour) {
  pc::machine().chargeRoutineCall();
  printString(textRowOffset(row, column), column, text, colour, Background::Opaque);
}

void GPrintTransparentVE(int row, int column, std::string_view text, int colour) {
  pc::machine().chargeRoutineCall();
  printString(textRowOffset(row, column), column, text, colour, Background::Transparent);
}

void GPrintScanLineVE(int row, int column, std::string_view text, int colour) {
  pc::machine().chargeRoutineCall();
  const auto start = static_cast<uint16_t>(row * video::lowLevel().BytesPerRowVE + (column - 1));
  printString(start, column, text, colour, Background::Opaque);
}

}  // namespace mq::text
