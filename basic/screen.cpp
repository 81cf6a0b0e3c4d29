// SCREEN, CLS and COLOR: the BIOS mode set and its read-back, the Hercules
// card programmed as its resident driver does, the active and visible
// pages, and the colours of each mode.
// Depends on: basic/screen_state, basic/pixels, basic/errors, pc/machine.
#include "basic/errors.hpp"
#include "basic/function_keys.hpp"
#include "basic/graphics.hpp"
#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"

namespace mq::basic {
namespace {

using detail::Layout;
using detail::ModeInfo;
using detail::screenState;
using detail::videoBios;
using pc::biosAx;
using namespace pc::vbios;

constexpr uint8_t kNoHerculesDriver = 0xFF;
constexpr uint8_t kMonochromeText = 0x07;

// The Hercules card: configuration switch, mode control and CRT controller.
constexpr uint16_t kHercConfigPort = 0x3BF;
constexpr uint16_t kHercModePort = 0x3B8;
constexpr uint16_t kHercCrtcIndexPort = 0x3B4;
constexpr uint16_t kHercCrtcDataPort = 0x3B5;
constexpr uint8_t kHercAllowBothPages = 0x03;
constexpr uint8_t kHercGraphics = 0x02;
constexpr uint8_t kHercVideoOn = 0x08;
constexpr uint8_t kHercShowPage1 = 0x80;
constexpr uint8_t kHercCrtc[] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02,
                                 0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
constexpr uint32_t kHercMemoryBytes = 0x10000;

uint8_t currentBiosMode() {
  return static_cast<uint8_t>(videoBios(biosAx(kGetMode, 0)).al() & 0x7F);
}

bool hercDriverPresent() {
  return videoBios(biosAx(kHercDriver, 0), 0, 0, 0xFFFF).dl() != kNoHerculesDriver;
}

void showHerculesPage(int page) {
  pc::machine().out(kHercModePort, static_cast<uint8_t>(kHercGraphics | kHercVideoOn |
                                                        (page != 0 ? kHercShowPage1 : 0)));
}

// What the resident driver does for SCREEN 3: graphics allowed on both
// pages, the 720x348 timing, video memory cleared, then the picture on.
void setHerculesGraphics() {
  if (!hercDriverPresent()) RaiseError(kErrIllegalFunctionCall);
  pc::Machine& m = pc::machine();
  m.out(kHercConfigPort, kHercAllowBothPages);
  m.out(kHercModePort, kHercGraphics);
  for (uint8_t index = 0; index < sizeof kHercCrtc; ++index) {
    m.out(kHercCrtcIndexPort, index);
    m.out(kHercCrtcDataPort, kHercCrtc[index]);
  }
  for (uint32_t offset = 0; offset < kHercMemoryBytes; ++offset) {
    m.write(0xB000, static_cast<uint16_t>(offset), 0);
  }
  showHerculesPage(0);
}

// SCREEN 0 is the colour text mode, or the monochrome one on a card that
// shows monochrome text.
uint8_t textBiosMode() {
  const uint8_t now = currentBiosMode();
  return now == kMonochromeText ? kMonochromeText : 0x03;
}

void setMode(const ModeInfo& mode) {
  if (mode.layout == Layout::Hercules) {
    setHerculesGraphics();
    return;
  }
  const uint8_t bios = mode.screen == 0 && mode.columns == 80 ? textBiosMode() : mode.biosMode;
  videoBios(biosAx(kSetMode, bios));
  if (currentBiosMode() != bios) RaiseError(kErrIllegalFunctionCall);
}

void resetModeState(const ModeInfo& mode) {
  auto& s = screenState();
  s.mode = &mode;
  s.foreground = mode.defaultForeground;
  s.background = 0;
  s.lastX = mode.width / 2;
  s.lastY = mode.height / 2;
  s.row = 1;
  s.column = 1;
  s.cursorKnown = true;
  s.cursorVisible = true;
  s.cursorShape = videoBios(biosAx(kGetCursor, 0)).cx;
  s.view = {};
  s.window = {};
  s.worldKnown = false;
  s.pen = {};
}

void showPage(const ModeInfo& mode, int page) {
  if (mode.layout == Layout::Hercules) {
    showHerculesPage(page);
  } else if (mode.pages > 1) {
    videoBios(biosAx(kSelectPage, static_cast<uint8_t>(page)));
  }
}

// After a mode set of WIDTH's: the run time's state of the new mode on
// its first page, the key line again.
void switchToState(const ModeInfo& mode) {
  auto& s = screenState();
  resetModeState(mode);
  s.activePage = 0;
  s.visiblePage = 0;
  showPage(mode, 0);
  RedrawKeyLine();
}

void switchTo(const ModeInfo& mode) {
  setMode(mode);
  switchToState(mode);
}

int pageCount(const ModeInfo& mode) {
  // Monochrome text has a single page.
  if (mode.screen == 0 && currentBiosMode() == kMonochromeText) return 1;
  return mode.pages;
}

void requireRange(int value, int low, int high) {
  if (value < low || value > high) RaiseError(kErrIllegalFunctionCall);
}

void setAttributeZero(uint8_t egaColour) {
  videoBios(biosAx(kPalette, kSetPaletteRegister), static_cast<uint16_t>(egaColour << 8));
}

uint16_t pageBytes(const ModeInfo& mode) {
  switch (mode.layout) {
    case Layout::Cga4:
    case Layout::Cga2:
      return 0x4000;
    case Layout::Hercules:
      return 0x8000;
    default:
      return static_cast<uint16_t>(mode.bytesPerRow * mode.height);
  }
}

constexpr uint16_t kGcIndexPort = 0x3CE;
constexpr uint8_t GcMode = 5;
constexpr uint8_t kWriteMode1 = 0x01;

bool isPlanar(const ModeInfo& mode) {
  return mode.layout == Layout::Planar16 || mode.layout == Layout::PlanarMono ||
         mode.layout == Layout::PlanarTwo;
}

void clearTextPage() {
  auto& s = screenState();
  const auto page = static_cast<uint16_t>(s.activePage << 8);
  const auto attribute = static_cast<uint8_t>(((s.background & 7) << 4) | (s.foreground & 15) |
                                              ((s.foreground & 16) << 3));
  videoBios(biosAx(kSetCursor, 0), page, 0, 0);
  videoBios(biosAx(kWriteCharacter, ' '), static_cast<uint16_t>(page | attribute),
            static_cast<uint16_t>(s.mode->columns * s.mode->rows));
}

}  // namespace

namespace detail {

pc::Regs videoBios(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
  pc::Regs r;
  r.ax = ax;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  pc::machine().int86(pc::kVideoBiosVector, r);
  return r;
}

const ModeInfo& requireGraphicsMode() {
  const ModeInfo& mode = *screenState().mode;
  if (mode.layout == Layout::Text) RaiseError(kErrIllegalFunctionCall);
  return mode;
}

}  // namespace detail

void Screen(Opt mode, Opt colorSwitch, Opt activePage, Opt visiblePage) {
  pc::machine().chargeStatement();
  (void)colorSwitch;  // no effect on the EGA and VGA modes
  auto& s = screenState();
  const ModeInfo* target = mode ? detail::findMode(*mode) : s.mode;
  if (target == nullptr) RaiseError(kErrIllegalFunctionCall);
  const bool change = target != s.mode;
  // An active page alone shows that page too; a new mode starts at page 0.
  const int keptActive = change ? 0 : s.activePage;
  const int keptVisible = change ? 0 : s.visiblePage;
  const int active = activePage.value_or(keptActive);
  const int visible = visiblePage.value_or(activePage ? active : keptVisible);
  const int pages = pageCount(*target);
  requireRange(active, 0, pages - 1);
  requireRange(visible, 0, pages - 1);
  if (change) {
    setMode(*target);
    resetModeState(*target);
  }
  s.activePage = active;
  s.visiblePage = visible;
  if (change || visiblePage || activePage) showPage(*target, visible);
}

int ScreenMode() { return screenState().mode->screen; }

void ScreenColumns(int columns) {
  auto& s = screenState();
  if (s.mode->columns == columns) return;
  // The mode of the same kind with the other width: 40 and 80 columns of
  // text, SCREEN 1 and 2, SCREEN 7 and 8.
  const ModeInfo* target = nullptr;
  switch (s.mode->screen) {
    case 0:
      if (currentBiosMode() != kMonochromeText) target = detail::findMode(0, columns);
      break;
    case 1:
    case 2:
      target = detail::findMode(columns == 80 ? 2 : 1);
      break;
    case 7:
    case 8:
      target = detail::findMode(columns == 80 ? 8 : 7);
      break;
    default:
      break;
  }
  if (target == nullptr) RaiseError(kErrIllegalFunctionCall);
  switchTo(*target);
}

void ScreenRows(int rows) {
  auto& s = screenState();
  if (s.mode->rows == rows) return;
  const ModeInfo* target = nullptr;
  if (s.mode->screen == 0 && currentBiosMode() != kMonochromeText)
    target = detail::findMode(0, s.mode->columns, rows);
  if (target == nullptr) RaiseError(kErrIllegalFunctionCall);
  const ModeInfo& full = *detail::findMode(0, s.mode->columns);
  setMode(full);
  if (rows != full.rows) {
    // The 8x8 characters give the adapter's own number of rows: 43 on an
    // EGA, 50 on a VGA; another is not this adapter's.
    videoBios(biosAx(kCharacterGenerator, kLoad8x8));
    if (pc::machine().read(pc::kBiosDataSegment, pc::bda::kRowsMinusOne) + 1 != rows) {
      setMode(full);
      switchToState(full);
      RaiseError(kErrIllegalFunctionCall);
    }
  }
  switchToState(*target);
}

void Pcopy(int from, int to) {
  pc::machine().chargeStatement();
  const ModeInfo& mode = *screenState().mode;
  const int pages = pageCount(mode);
  requireRange(from, 0, pages - 1);
  requireRange(to, 0, pages - 1);
  if (from == to) return;
  pc::Machine& m = pc::machine();
  const auto source = static_cast<uint16_t>(mode.baseSegment + from * mode.pageParagraphs);
  const auto target = static_cast<uint16_t>(mode.baseSegment + to * mode.pageParagraphs);
  const uint32_t bytes = uint32_t{mode.pageParagraphs} * 16;
  // Write mode 1 stores the four latches a read of the source loaded.
  const bool planar = isPlanar(mode);
  if (planar) m.outw(kGcIndexPort, static_cast<uint16_t>(GcMode | kWriteMode1 << 8));
  for (uint32_t offset = 0; offset < bytes; ++offset) {
    const uint8_t value = m.read(source, static_cast<uint16_t>(offset));
    m.write(target, static_cast<uint16_t>(offset), value);
  }
  if (planar) m.outw(kGcIndexPort, GcMode);
}

void Cls(Opt what) {
  pc::machine().chargeStatement();
  if (what) requireRange(*what, 0, 2);
  auto& s = screenState();
  if (s.mode->layout == Layout::Text) {
    clearTextPage();
  } else if (s.view.set && what.value_or(1) != 0) {
    // Inside VIEW, CLS clears the view's rectangle alone.
    const detail::Clip box = s.view.box;
    detail::PixelPort& port = detail::pixelPort();
    port.begin();
    for (int y = box.top; y <= box.bottom; ++y) port.span(y, box.left, box.right, 0);
    port.end();
    s.lastX = (box.left + box.right) / 2;
    s.lastY = (box.top + box.bottom) / 2;
    s.worldKnown = false;
  } else {
    const uint16_t segment = s.activeSegment();
    const uint16_t bytes = pageBytes(*s.mode);
    // In the resting state a byte written reaches all four planes.
    for (uint32_t offset = 0; offset < bytes; ++offset) {
      pc::machine().write(segment, static_cast<uint16_t>(offset), 0);
    }
    s.lastX = s.mode->width / 2;
    s.lastY = s.mode->height / 2;
    s.worldKnown = false;
  }
  s.row = 1;
  s.column = 1;
  s.cursorKnown = true;
  videoBios(biosAx(kSetCursor, 0), static_cast<uint16_t>(s.activePage << 8), 0, 0);
  RedrawKeyLine();
}

void Color(Opt foreground, Opt background, Opt border) {
  pc::machine().chargeStatement();
  auto& s = screenState();
  (void)border;  // the EGA and VGA have no separate border colour here
  switch (s.mode->screen) {
    case 0:
      if (foreground) requireRange(*foreground, 0, 31);
      if (background) requireRange(*background, 0, 15);
      break;
    case 1:
      // COLOR background, palette.
      if (foreground) requireRange(*foreground, 0, 15);
      if (background) requireRange(*background, 0, 255);
      if (foreground) videoBios(biosAx(kCgaPalette, 0), static_cast<uint16_t>(*foreground));
      if (background)
        videoBios(biosAx(kCgaPalette, 0), static_cast<uint16_t>(0x100 | (*background & 1)));
      return;
    case 7:
    case 8:
      if (foreground) requireRange(*foreground, 0, 15);
      if (background) requireRange(*background, 0, 15);
      if (background) setAttributeZero(detail::cgaToEga(*background));
      break;
    case 9:
      if (foreground) requireRange(*foreground, 0, 15);
      if (background) requireRange(*background, 0, 63);
      if (background) setAttributeZero(static_cast<uint8_t>(*background));
      break;
    case 10:
      if (foreground) requireRange(*foreground, 0, 3);
      if (background) requireRange(*background, 0, 8);
      if (background) setAttributeZero(detail::monoLevelValue(*background));
      break;
    case 12:
    case 13:
      if (background) RaiseError(kErrIllegalFunctionCall);
      if (foreground) requireRange(*foreground, 0, s.mode->colours - 1);
      break;
    default:
      RaiseError(kErrIllegalFunctionCall);
  }
  if (foreground) s.foreground = *foreground;
  if (background) s.background = *background;
}

}  // namespace mq::basic
