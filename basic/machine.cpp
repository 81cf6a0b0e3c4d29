// PEEK, POKE, INP, OUT, WAIT, BLOAD, BSAVE over the machine's bus and the
// file statements.
// Depends on: basic/files, basic/errors, pc/run.
#include "basic/machine.hpp"

#include <string>

#include "basic/errors.hpp"
#include "basic/files.hpp"
#include "pc/run.hpp"

namespace mq::basic {
namespace {

constexpr uint8_t kImageMark = 0xFD;
constexpr size_t kHeaderBytes = 7;

// The casts to uint8_t stop a byte of 80h or more from being sign-extended and setting the high
// bits of the result.
uint16_t word(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) |
                               (static_cast<uint8_t>(s[at + 1]) << 8));
}

void putWord(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

// Accepts an offset in signed or unsigned 16-bit form: -1 and 65535 both give FFFFh, -32768 gives
// 8000h.
uint16_t offset16(int32_t offset) {
  if (offset < -32768 || offset > 65535) RaiseError(kErrIllegalFunctionCall);
  return static_cast<uint16_t>(offset);
}

}  // namespace

uint8_t Peek(uint16_t segment, uint16_t offset) {
  pc::machine().chargeStatement();
  return pc::machine().read(segment, offset);
}

void Poke(uint16_t segment, uint16_t offset, uint8_t value) {
  pc::machine().chargeStatement();
  pc::machine().write(segment, offset, value);
}

uint8_t Inp(uint16_t port) {
  pc::machine().chargeStatement();
  return pc::machine().in(port);
}

void Out(uint16_t port, uint8_t value) {
  pc::machine().chargeStatement();
  pc::machine().out(port, value);
}

// xorMask picks the level waited for: with andMask 8, an xorMask of 0 waits for bit 3 to be set
// and one of 8 waits for it to be clear.
void Wait(uint16_t port, int andMask, int xorMask) {
  pc::machine().chargeStatement();
  if (andMask < 0 || andMask > 255 || xorMask < 0 || xorMask > 255)
    RaiseError(kErrIllegalFunctionCall);
  // Each read charges its port access, so the clock and the host go on.
  while (((pc::machine().in(port) ^ xorMask) & andMask) == 0) {
  }
}

void Bload(std::string_view file, uint16_t segment, std::optional<int32_t> offset) {
  const int n = FreeFile();
  // In BASIC, opening for INPUT fails on a missing file while BINARY creates one, so this first
  // open checks that the file exists.
  Open(file, FileMode::Input, n);
  Close(n);
  Open(file, FileMode::Binary, n);
  const int32_t size = Lof(n);
  if (size < static_cast<int32_t>(kHeaderBytes)) {
    Close(n);
    RaiseError(kErrBadFileMode);
  }
  // The header's length word cannot exceed 65535, so a longer file need not be read whole.
  std::string bytes(static_cast<size_t>(std::min<int32_t>(size, 0x10000 + kHeaderBytes)), '\0');
  GetBytes(n, 1, bytes);
  Close(n);
  if (static_cast<uint8_t>(bytes[0]) != kImageMark) RaiseError(kErrBadFileMode);
  const uint16_t length = word(bytes, 5);
  uint16_t toSegment = segment;
  uint16_t toOffset = 0;
  // A given offset goes with the segment argument; without one that argument is ignored and both
  // halves come from the header.
  if (offset) {
    toOffset = offset16(*offset);
  } else {
    toSegment = word(bytes, 1);
    toOffset = word(bytes, 3);
  }
  const size_t available = bytes.size() - kHeaderBytes;
  // Stops at the shorter of the header's length and the bytes present. The offset wraps within the
  // segment at 64K.
  for (size_t i = 0; i < length && i < available; ++i) {
    pc::machine().write(toSegment, static_cast<uint16_t>(toOffset + i),
                        static_cast<uint8_t>(bytes[kHeaderBytes + i]));
  }
}

// Memory is read into image before any file is opened, so a bad offset or length leaves an
// existing file untouched. Saving 4000 bytes from B800:0000 writes FD 00 B8 00 00 A0 0F and then
// the data, 4007 bytes in all.
void Bsave(std::string_view file, uint16_t segment, int32_t offset, int32_t length) {
  const uint16_t from = offset16(offset);
  if (length < 0 || length > 65535) RaiseError(kErrIllegalFunctionCall);
  std::string image;
  image.push_back(static_cast<char>(kImageMark));
  putWord(image, segment);
  putWord(image, from);
  putWord(image, static_cast<uint16_t>(length));
  for (int32_t i = 0; i < length; ++i) {
    image.push_back(
        static_cast<char>(pc::machine().read(segment, static_cast<uint16_t>(from + i))));
  }
  // OUTPUT makes the file afresh; the image then goes in as bytes.
  const int n = FreeFile();
  // BINARY alone would keep the tail of a longer old file.
  Open(file, FileMode::Output, n);
  Close(n);
  Open(file, FileMode::Binary, n);
  PutBytes(n, 1, image);
  Close(n);
}

}  // namespace mq::basic
