// The run time's screen state for the current run: the SCREEN mode and its
// pages, the colours, the graphics last point and the text cursor. Every
// graphics and text statement reads it; SCREEN, COLOR, LOCATE and the
// drawing statements change it.
// Depends on: basic/screen_modes, pc/run.
#pragma once

#include <cstdint>
#include <optional>

#include "basic/screen_modes.hpp"
#include "pc/run.hpp"
#include "pc/video_bios_functions.hpp"

namespace mq::basic::detail {

// A rectangle of absolute pixels, corners included.
struct Clip {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// VIEW: the rectangle statements draw in; without SCREEN the coordinates
// are relative to its top left corner.
struct ViewState {
  bool set = false;
  bool screen = false;
  Clip box;
};

// WINDOW: the world coordinates mapped onto the view, x1 < x2 and y1 < y2;
// without SCREEN y1 is the bottom.
struct WindowState {
  bool set = false;
  bool screen = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// DRAW's pen between statements: the angle in degrees counter-clockwise,
// the scale in quarter pixels and the colour of C (the foreground until
// then).
struct DrawPen {
  int angle = 0;
  int scale = 4;
  std::optional<int> colour;
};

struct ScreenState {
  const ModeInfo* mode = findMode(0);
  int activePage = 0;
  int visiblePage = 0;
  int foreground = 7;
  int background = 0;
  // The graphics last point, in physical pixels.
  int lastX = 0;
  int lastY = 0;
  // The text cursor, 1-based; the column may be one past the last while a
  // line end is pending (the next character wraps first).
  int row = 1;
  int column = 1;
  // The text window of VIEW PRINT, rows from 1; 0 for the last row: the
  // rows PRINT scrolls.
  int viewTop = 1;
  int viewBottom = 0;
  bool cursorKnown = false;  // false until taken from the BIOS at the first text use
  bool cursorVisible = true;
  uint16_t cursorShape = 0x0607;  // the mode's own shape, for LOCATE , , 1
  ViewState view;
  WindowState window;
  // The world coordinates a statement gave for the pixel it last resolved,
  // so STEP and POINT(2) and POINT(3) keep fractions the pixels lose.
  double worldX = 0;
  double worldY = 0;
  int worldPixelX = 0;
  int worldPixelY = 0;
  bool worldKnown = false;
  DrawPen pen;

  bool keyLine = false;  // KEY ON: the last row shows the function keys
  int windowBottom() const { return viewBottom != 0 ? viewBottom : mode->rows - (keyLine ? 1 : 0); }
  uint16_t activeSegment() const {
    return static_cast<uint16_t>(mode->baseSegment + activePage * mode->pageParagraphs);
  }
};

inline ScreenState& screenState() { return pc::currentRun().state<ScreenState>(); }

// Raises "Illegal function call" unless the current mode draws pixels.
const ModeInfo& requireGraphicsMode();

// A CGA colour 0-15 as the EGA palette value of the 200-line modes, whose
// intensity is bit 4.
uint8_t cgaToEga(int colour);
// SCREEN 10's monochrome level 0-8 as a palette register value.
uint8_t monoLevelValue(int level);

// The video BIOS, INT 10h.
pc::Regs videoBios(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0);

}  // namespace mq::basic::detail

namespace mq::basic {
struct Coord;
}

namespace mq::basic::detail {

struct Pixel {
  int x = 0;
  int y = 0;
};

// A statement's point in physical pixels, rounded as CINT rounds; STEP
// makes it relative to `base`.
Pixel resolve(const Coord& at, Pixel base);
inline Pixel lastPoint() { return {screenState().lastX, screenState().lastY}; }
inline void setLastPoint(Pixel p) {
  screenState().lastX = p.x;
  screenState().lastY = p.y;
}
inline bool onScreen(const ModeInfo& mode, int x, int y) {
  return x >= 0 && y >= 0 && x < mode.width && y < mode.height;
}
// The pixels statements may draw: VIEW's rectangle, or the whole screen.
Clip viewClip();
// Where view coordinates (what a statement takes without WINDOW) start in
// absolute pixels: VIEW's corner, or 0 under VIEW SCREEN and without VIEW.
Pixel viewOrigin();
// A statement's coordinates (world ones under WINDOW) as an absolute pixel,
// and back; the first rounds as CINT does.
Pixel toPixel(double x, double y);
void toLogical(Pixel p, double& x, double& y);
// The coordinates of pixel p in a statement's terms: those the statement
// that resolved p gave, or p's own mapped back.
void logicalOf(Pixel p, double& x, double& y);
// PAINT's colour fill from an absolute pixel (nothing outside the view).
void paintPixel(Pixel seed, std::optional<int> colour, std::optional<int> border);
// WINDOW's scale of x: view pixels per world unit (1 without WINDOW).
double windowScaleX();
// The colour argument of a drawing statement, or the foreground: "Illegal
// function call" outside 0 to 255, the mode's highest colour above it.
int drawColour(const std::optional<int>& colour);

}  // namespace mq::basic::detail
