// Processor registers as the BIOS, DOS and mouse services see them: the
// word registers with their 8-bit halves (AL, AH, BL ...) and the carry flag.
#pragma once

#include <cstdint>

namespace mq::pc {

// A writable view of one half of a word register, so that `r.ah() = 0x10`
// and `uint8_t v = r.al()` read as they would in assembly.
class ByteHalf {
 public:
  ByteHalf(uint16_t& word, bool high) : word_(word), high_(high) {}
  operator uint8_t() const { return static_cast<uint8_t>(high_ ? word_ >> 8 : word_ & 0xFF); }
  ByteHalf& operator=(uint8_t value) {
    word_ = high_ ? static_cast<uint16_t>((word_ & 0x00FF) | (value << 8))
                  : static_cast<uint16_t>((word_ & 0xFF00) | value);
    return *this;
  }
  ByteHalf& operator=(const ByteHalf& other) { return *this = static_cast<uint8_t>(other); }

 private:
  uint16_t& word_;
  bool high_;
};

struct Regs {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
  uint16_t si = 0, di = 0, bp = 0;
  uint16_t ds = 0, es = 0;
  bool carry = false;

  ByteHalf al() { return {ax, false}; }
  ByteHalf ah() { return {ax, true}; }
  ByteHalf bl() { return {bx, false}; }
  ByteHalf bh() { return {bx, true}; }
  ByteHalf cl() { return {cx, false}; }
  ByteHalf ch() { return {cx, true}; }
  ByteHalf dl() { return {dx, false}; }
  ByteHalf dh() { return {dx, true}; }
  uint8_t al() const { return static_cast<uint8_t>(ax & 0xFF); }
  uint8_t ah() const { return static_cast<uint8_t>(ax >> 8); }
  uint8_t bl() const { return static_cast<uint8_t>(bx & 0xFF); }
  uint8_t bh() const { return static_cast<uint8_t>(bx >> 8); }
  uint8_t cl() const { return static_cast<uint8_t>(cx & 0xFF); }
  uint8_t ch() const { return static_cast<uint8_t>(cx >> 8); }
  uint8_t dl() const { return static_cast<uint8_t>(dx & 0xFF); }
  uint8_t dh() const { return static_cast<uint8_t>(dx >> 8); }
};

}  // namespace mq::pc
