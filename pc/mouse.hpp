// The mouse driver (INT 33h) and its pointer, an overlay the frame renderer
// draws on top of the picture; it never writes video memory.
#pragma once

#include <array>
#include <cstdint>

#include "pc/frame.hpp"
#include "pc/regs.hpp"

namespace mq::pc {

class Machine;

class MouseDriver {
 public:
  MouseDriver(Machine& machine, bool installed);

  bool installed() const { return installed_; }

  // Host side: position in the current mode's mouse coordinates (clamped to
  // the driver's range), buttons 0 left, 1 right, 2 middle.
  void moveTo(int x, int y);
  void setButton(int button, bool down);
  // The driver's coordinate range for the current mode (e.g. 640 x 350).
  int rangeWidth() const;
  int rangeHeight() const;

  // INT 33h.
  void service(Regs& regs);

  bool pointerVisible() const { return installed_ && hideCounter_ >= 0 && shownOnce_; }
  // Draws the pointer onto a frame of the current mode.
  void drawPointer(Frame& frame) const;

  int x() const { return x_; }
  int y() const { return y_; }

 private:
  struct ButtonRecord {
    uint16_t presses = 0;
    uint16_t releases = 0;
    int pressX = 0, pressY = 0;
    int releaseX = 0, releaseY = 0;
  };

  void reset();

  Machine& machine_;
  bool installed_;
  int x_ = 0, y_ = 0;
  uint8_t buttons_ = 0;
  int hideCounter_ = -1;  // the driver's pointer is shown at 0
  bool shownOnce_ = false;
  int minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 199;
  std::array<ButtonRecord, 3> records_{};
};

}  // namespace mq::pc
