// GPrintHerc: cell by cell into the Hercules drawing segment, one glyph
// byte per scan line, stepping through the four banks of 2000h bytes.
// Depends on: the machine's bus, the low-level state (video/), HercFont.
#include "text/gprintherc.hpp"

#include "pc/run.hpp"
#include "video/low_level_state.hpp"

namespace mq::text {

namespace {

// Scan line y lies in bank y AND 3, at (y AND 3) x 2000h + (y \ 4) x row.
constexpr uint16_t kBankSize = 0x2000;
constexpr int kBanks = 4;
constexpr uint16_t kBankSpan = kBankSize * kBanks;

uint16_t scanLineOffset(int y, uint16_t bytesPerRow) {
  return static_cast<uint16_t>((y % kBanks) * kBankSize + (y / kBanks) * bytesPerRow);
}

void printCell(pc::Machine& m, uint16_t segment, uint16_t cell, int bank, uint8_t code,
               uint8_t invert, uint16_t bytesPerRow) {
  const uint8_t shown = code < kHercFirstCode ? kHercFirstCode : code;
  const size_t glyph = static_cast<size_t>(shown - kHercFirstCode) * kHercGlyphLines;
  uint16_t at = cell;
  for (int line = 0; line < kHercGlyphLines; ++line) {
    m.write(segment, at,
            static_cast<uint8_t>(HercFont[glyph + static_cast<size_t>(line)] ^ invert));
    // The next scan line is one bank further on; past bank 3 it is back
    // in bank 0, one row of bytes lower.
    at = static_cast<uint16_t>(at + kBankSize);
    if (++bank == kBanks) {
      bank = 0;
      at = static_cast<uint16_t>(at - (kBankSpan - bytesPerRow));
    }
  }
}

}  // namespace

void GPrintHerc(int row, int column, std::string_view text, int colour) {
  auto& m = pc::machine();
  m.chargeRoutineCall();
  const auto& state = video::lowLevel();
  const uint16_t columns = state.BytesPerRowHerc;
  const auto invert = static_cast<uint8_t>((colour & 0xFF) - 1);
  const auto length = static_cast<uint16_t>(text.size());
  int y = (row - 1) * kHercGlyphLines;
  // The cells left on the first row, compared unsigned as the processor does.
  const auto firstRow = static_cast<uint16_t>(columns - (column - 1));
  uint16_t onRow = length < firstRow ? length : firstRow;
  auto remaining = static_cast<uint16_t>(length - onRow);
  auto cell = static_cast<uint16_t>(scanLineOffset(y, columns) + (column - 1));
  size_t next = 0;
  while (onRow > 0) {
    for (uint16_t i = 0; i < onRow; ++i, ++cell) {
      printCell(m, state.DrawSegHerc, cell, y % kBanks, static_cast<uint8_t>(text[next++]), invert,
                columns);
    }
    y += kHercGlyphLines;
    cell = scanLineOffset(y, columns);
    onRow = remaining < columns ? remaining : columns;
    remaining = static_cast<uint16_t>(remaining - onRow);
  }
}

}  // namespace mq::text
