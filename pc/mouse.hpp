// The mouse driver (INT 33h) and its pointer, an overlay the frame renderer
// draws on top of the picture; it never writes video memory. Depends on the
// machine's uncharged access to the BIOS data area (the video mode byte);
// the machine charges the service call.
//
//   pc.mouse().moveTo(320, 175);       // host side, driver coordinates
//   pc.mouse().setButton(0, true);     // left button down: one press counted
//   r.ax = 0x0005; r.bx = 0; pc.int86(0x33, r);  // AX buttons, BX presses 1
//
// Driver coordinates, taken up from the video mode byte at 0040:0049 by
// the reset (function 0): 640 x 200 in the text modes (x and y in steps of
// one character cell, 8 or 16 wide) and the 200-line graphics modes (x in
// steps of 2 in the 320-pixel-wide ones), 640 x 350 in modes 0Fh and 10h,
// 640 x 480 in 11h and 12h, and 720 x 348 while the video mode byte is 07h
// and the Hercules card is in graphics (the display card reports that
// through setHerculesGraphics, as the BIOS keeps no note of it).
//
// Functions: 0 reset (AX = FFFFh, BX = 3 buttons; pointer hidden, hide
// counter -1, centred, ranges the whole screen, press and release counts
// cleared), 1 show (counter + 1, at most 0), 2 hide (counter - 1), 3 status
// (BX buttons, CX x, DX y), 4 set position (CX, DX), 5 press information
// and 6 release information (BX = button 0 left, 1 right, 2 middle: AX the
// buttons now, BX the presses or releases of that button since the last
// such call for it, then cleared, CX and DX the position at the last one),
// 7 and 8 the horizontal and vertical range (CX minimum, DX maximum).
// Other functions leave the registers unchanged. Without a driver the
// machine never calls service() and the INT 33h vector's offset stays 0.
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

  // Host side: position in the current mode's driver coordinates (clamped
  // to the driver's range), buttons 0 left, 1 right, 2 middle (others are
  // ignored). A button going down counts a press, going up a release.
  void moveTo(int x, int y);
  void setButton(int button, bool down);
  // The driver's coordinate range for the current mode (e.g. 640 x 350).
  int rangeWidth() const { return screen_.width; }
  int rangeHeight() const { return screen_.height; }
  // The display card tells the driver when its Hercules card enters or
  // leaves graphics; the next reset takes it up.
  void setHerculesGraphics(bool on) { herculesGraphics_ = on; }

  // INT 33h.
  void service(Regs& regs);

  // Shown while the hide counter is 0.
  bool pointerVisible() const { return installed_ && hideCounter_ == 0; }
  // Draws the pointer onto a frame of the current mode, scaled from driver
  // coordinates to the frame's pixels, its hot spot at the tip of the arrow.
  void drawPointer(Frame& frame) const;

  // The position as the driver reports it.
  int x() const;
  int y() const;
  uint8_t buttons() const { return buttons_; }
  // Counts the program's questions for the state (functions 3, 5 and 6).
  uint64_t polls() const { return polls_; }

 private:
  struct ButtonRecord {
    uint16_t presses = 0;
    uint16_t releases = 0;
    int pressX = 0, pressY = 0;
    int releaseX = 0, releaseY = 0;
  };
  // The driver's virtual screen for a mode and the step of its positions.
  struct Screen {
    int width = 640;
    int height = 200;
    int stepX = 8;
    int stepY = 8;
  };

  void reset();
  Screen screenOfMode() const;
  void clampPosition();
  void buttonInfo(Regs& regs, bool presses);

  Machine& machine_;
  bool installed_;
  bool herculesGraphics_ = false;
  Screen screen_{};
  int x_ = 320, y_ = 100;
  uint8_t buttons_ = 0;
  int hideCounter_ = -1;  // the driver's pointer is shown at 0
  int minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 199;
  std::array<ButtonRecord, 3> records_{};
  uint64_t polls_ = 0;
};

}  // namespace mq::pc
