// A plain bank of video memory the processor addresses byte by byte: the
// CGA/text memory at B800h, the MDA's text memory at B000h, the 256-colour
// byte-per-pixel memory at A000h. Addresses beyond the bank's size mirror
// into it, as on cards that decode fewer address lines than their window.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mq::pc::video {

class VideoRam {
 public:
  // `size` is a power of two.
  explicit VideoRam(uint32_t size) : bytes_(size, 0), mask_(size - 1) {}

  uint8_t read(uint32_t offset) const { return bytes_[offset & mask_]; }
  void write(uint32_t offset, uint8_t value) { bytes_[offset & mask_] = value; }
  uint32_t size() const { return mask_ + 1; }
  uint32_t mask() const { return mask_; }
  const uint8_t* data() const { return bytes_.data(); }
  uint8_t* data() { return bytes_.data(); }
  void fill(uint8_t value) { std::fill(bytes_.begin(), bytes_.end(), value); }
  // Fills the bank with a repeated 16-bit word (a text cell: character, attribute).
  void fillWords(uint16_t word) {
    for (size_t i = 0; i + 1 < bytes_.size(); i += 2) {
      bytes_[i] = static_cast<uint8_t>(word & 0xFF);
      bytes_[i + 1] = static_cast<uint8_t>(word >> 8);
    }
  }

 private:
  std::vector<uint8_t> bytes_;
  uint32_t mask_;
};

}  // namespace mq::pc::video
