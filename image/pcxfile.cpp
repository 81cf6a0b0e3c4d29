// OpenPcxFile, ReadPcxBlock and FileSize: the DOS side of the PCX display.
// Names are copied into fixed buffers as zero-terminated strings, the
// header is read into the read buffer and the 8-bit palette into a buffer
// of its own, all in conventional memory where DOS reads them. Depends on
// pc/ (INT 21h).
#include "image/pcxfile.hpp"

#include "image/pcxheadr.hpp"

namespace mq::image {
namespace {

constexpr uint8_t kDos = 0x21;
constexpr uint8_t kDosSetDta = 0x1A;
constexpr uint8_t kDosOpen = 0x3D;
constexpr uint8_t kDosClose = 0x3E;
constexpr uint8_t kDosRead = 0x3F;
constexpr uint8_t kDosSeek = 0x42;
constexpr uint8_t kDosFindFirst = 0x4E;
constexpr uint8_t kOpenForReading = 0x00;
constexpr uint8_t kSeekFromStart = 0x00;
// Read-only, hidden, system and archive files match.
constexpr uint16_t kFindAttributes = 0x27;
constexpr uint16_t kDtaSizeField = 0x1A;
constexpr uint8_t kRunLengthEncoding = 1;
constexpr uint8_t kPaletteBitsPerPixel = 8;

pc::Regs dosCall(pc::Regs regs) {
  pc::machine().int86(kDos, regs);
  return regs;
}

void copyName(std::string_view name, uint16_t offset) {
  pc::Machine& m = pc::machine();
  for (size_t i = 0; i < name.size(); ++i) {
    m.write(kPcxDataSegment, static_cast<uint16_t>(offset + i), static_cast<uint8_t>(name[i]));
  }
  m.write(kPcxDataSegment, static_cast<uint16_t>(offset + name.size()), 0);
}

void setDta(uint16_t offset) {
  pc::Regs r;
  r.ah() = kDosSetDta;
  r.ds = kPcxDataSegment;
  r.dx = offset;
  dosCall(r);
}

// -1 when no file matches, else the size field of the transfer area.
int32_t findFirstSize(uint16_t nameOffset, uint16_t dtaOffset) {
  pc::Regs r;
  r.ah() = kDosFindFirst;
  r.cx = kFindAttributes;
  r.ds = kPcxDataSegment;
  r.dx = nameOffset;
  if (dosCall(r).carry) return -1;
  return static_cast<int32_t>(
      pc::machine().readDword(kPcxDataSegment, static_cast<uint16_t>(dtaOffset + kDtaSizeField)));
}

bool seekTo(uint16_t handle, uint32_t position) {
  pc::Regs r;
  r.ax = static_cast<uint16_t>(kDosSeek << 8 | kSeekFromStart);
  r.bx = handle;
  r.cx = static_cast<uint16_t>(position >> 16);
  r.dx = static_cast<uint16_t>(position & 0xFFFF);
  return !dosCall(r).carry;
}

// The number of bytes read, or -1 on a DOS error.
int32_t readInto(uint16_t handle, uint16_t offset, uint16_t count) {
  pc::Regs r;
  r.ah() = kDosRead;
  r.bx = handle;
  r.cx = count;
  r.ds = kPcxDataSegment;
  r.dx = offset;
  r = dosCall(r);
  return r.carry ? -1 : r.ax;
}

uint8_t bufferByte(uint16_t offset) { return pc::machine().read(kPcxDataSegment, offset); }

uint16_t bufferWord(uint16_t offset) { return pc::machine().readWord(kPcxDataSegment, offset); }

void copyHeaderToState(PcxState& s) {
  const uint16_t h = kReadBufferOffset;
  s.bitsPerPixel = bufferByte(h + pcx::kBitsPerPixel);
  s.xmin = bufferWord(h + pcx::kXmin);
  s.ymin = bufferWord(h + pcx::kYmin);
  s.ymax = bufferWord(h + pcx::kYmax);
  s.planes = bufferByte(h + pcx::kPlanes);
  s.bytesPerLine = bufferWord(h + pcx::kBytesPerLine);
}

void copyToBlock(std::string& block, size_t at, uint16_t offset, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    block[at + i] = static_cast<char>(bufferByte(static_cast<uint16_t>(offset + i)));
  }
}

// Reads the 768 palette bytes at the end of the file into the block and
// goes back to the picture data.
bool readPalette(PcxState& s, std::string& block) {
  setDta(kReadBufferOffset);
  const int32_t size = findFirstSize(kOpenNameOffset, kReadBufferOffset);
  if (size < static_cast<int32_t>(kPcxPaletteBytes)) return false;
  if (!seekTo(s.handle, static_cast<uint32_t>(size - static_cast<int32_t>(kPcxPaletteBytes))))
    return false;
  if (readInto(s.handle, kPaletteBufferOffset, kPcxPaletteBytes) !=
      static_cast<int32_t>(kPcxPaletteBytes)) {
    return false;
  }
  copyToBlock(block, kPcxHeaderBytes, kPaletteBufferOffset, kPcxPaletteBytes);
  return seekTo(s.handle, pcx::kFileHeaderSize);
}

// Reads and checks the header of the file just opened; false when it is
// unusable.
bool readHeader(PcxState& s, std::string& block) {
  if (!seekTo(s.handle, 0)) return false;
  // A file shorter than its header leaves nothing to show.
  if (readInto(s.handle, kReadBufferOffset, pcx::kFileHeaderSize) !=
      static_cast<int32_t>(pcx::kFileHeaderSize)) {
    return false;
  }
  s.nextReadSize = kReadBufferSize;
  if (bufferByte(kReadBufferOffset + pcx::kEncoding) != kRunLengthEncoding) return false;
  copyHeaderToState(s);
  if (block.size() < kPcxBlockSize) return false;
  copyToBlock(block, 0, kReadBufferOffset, kPcxHeaderBytes);
  if (s.bitsPerPixel != kPaletteBitsPerPixel) return true;
  return readPalette(s, block);
}

}  // namespace

namespace detail {

void closePcxFile() {
  pc::Regs r;
  r.ah() = kDosClose;
  r.bx = pcxState().handle;
  dosCall(r);
}

int16_t readPcxBlock() {
  PcxState& s = pcxState();
  const int32_t count = readInto(s.handle, s.readPosition, s.nextReadSize);
  s.nextReadSize = kReadBlockSize;
  s.lastReadCount = count < 0 ? 0 : static_cast<uint16_t>(count);
  return count < 0 ? -1 : 0;
}

}  // namespace detail

int16_t OpenPcxFile(std::string_view name, std::string& block) {
  pc::machine().chargeRoutineCall();
  if (name.empty() || name.size() > kOpenNameMax) return 0;
  copyName(name, kOpenNameOffset);
  pc::Regs r;
  r.ax = static_cast<uint16_t>(kDosOpen << 8 | kOpenForReading);
  r.ds = kPcxDataSegment;
  r.dx = kOpenNameOffset;
  r = dosCall(r);
  if (r.carry) return 0;
  PcxState& s = pcxState();
  s.handle = r.ax;
  if (!readHeader(s, block)) {
    detail::closePcxFile();
    return 0;
  }
  return -1;
}

int16_t ReadPcxBlock() {
  pc::machine().chargeRoutineCall();
  return detail::readPcxBlock();
}

int32_t FileSize(std::string_view name) {
  pc::machine().chargeRoutineCall();
  setDta(kSizeDtaOffset);
  if (name.empty() || name.size() > kSizeNameMax) return -1;
  copyName(name, kSizeNameOffset);
  return findFirstSize(kSizeNameOffset, kSizeDtaOffset);
}

}  // namespace mq::image
