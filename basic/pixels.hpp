// The pixel routines of the run time: how one mode's active page is read and
// written through the machine's bus, pixel by pixel as the period run time
// does (planar modes through the graphics controller and the latches, CGA
// and Hercules through their banks, 256-colour memory byte by byte), plus
// the span writes and border scans that BF boxes and PAINT use.
//
//   PixelPort& port = pixelPort();   // for the current mode and active page
//   port.begin(); port.plot(10, 20, 15); port.end();
//
// Coordinates given to a port are on the screen; callers clip.
// Depends on: basic/screen_state, pc/machine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "basic/screen_modes.hpp"

namespace mq::basic::detail {

// A PAINT tile: rows of pattern bytes as the mode takes them (one byte per
// plane in the planar modes, one byte of packed pixels otherwise).
struct Tile {
  int rowBytes = 1;
  std::vector<std::array<uint8_t, 4>> rows;
  const std::array<uint8_t, 4>& row(int y) const {
    return rows[static_cast<size_t>(y) % rows.size()];
  }
};

class PixelPort {
 public:
  explicit PixelPort(const ModeInfo& mode, uint16_t segment) : mode_(mode), segment_(segment) {}
  virtual ~PixelPort() = default;

  // Around a statement's writes: the hardware set-up and the return to the
  // graphics controller's resting state.
  virtual void begin() {}
  virtual void end() {}
  virtual void plot(int x, int y, int colour) = 0;
  virtual int read(int x, int y) = 0;
  // Pixels x1 .. x2 of row y (x1 <= x2), between begin() and end().
  virtual void span(int y, int x1, int x2, int colour);
  virtual void tileSpan(int y, int x1, int x2, const Tile& tile);
  // True when pixels x1 .. x2 of row y already show the tile's row.
  virtual bool showsTile(int y, int x1, int x2, const Tile& tile);
  // Bit x of the words (bit 0 of word 0 first) set where row y has the
  // border colour; words.size() covers the width. Also between begin() and
  // end(): spans may follow.
  virtual void borderBits(int y, int border, std::vector<uint64_t>& words);

  // Row `from` copied onto row `to`, between begin() and end().
  virtual void copyRow(int from, int to);

  // Planar ports move whole bytes of one plane at a time, as GET and PUT
  // do: the planes a stored plane k lives in (0 when the port has no
  // planes), the bits of pixels x .. x + count - 1 of row y from hardware
  // plane `plane` (packed from bit 7 of out[0]), and those bits written
  // back to the planes of `planes`, combined with the latches by the
  // graphics controller's function (0 replace, 1 AND, 2 OR, 3 XOR).
  virtual uint8_t planesOf(int /*storedPlane*/) const { return 0; }
  virtual void readPlaneRow(int /*y*/, int /*x*/, int /*count*/, int /*plane*/, uint8_t* /*out*/) {}
  virtual void writePlaneRow(int /*y*/, int /*x*/, int /*count*/, uint8_t /*planes*/,
                             const uint8_t* /*bits*/, int /*function*/) {}

  // The colour a tile gives pixel x of row y.
  int tileColour(const Tile& tile, int x, int y) const;
  const ModeInfo& mode() const { return mode_; }

 protected:
  const ModeInfo& mode_;
  uint16_t segment_;
};

// The port of the current mode's active page; "Illegal function call" in a
// text mode.
PixelPort& pixelPort();

}  // namespace mq::basic::detail
