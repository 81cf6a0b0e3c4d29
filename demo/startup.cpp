// The start-up of the main module, in its fixed order: the settings table,
// adapter detection and the Hercules driver check, the defaults, the
// mouse, the colour scheme, the data files, the fonts, the adapter
// judgement with its messages, the options, the buttons, the menus and the
// mode. Every refusal ends the program with its message on the text screen.
#include <array>
#include <utility>

#include "basic/basic.hpp"
#include "demo/mqdemo.hpp"
#include "input/input.hpp"
#include "text/drawtext.hpp"
#include "text/outltext.hpp"
#include "video/video.hpp"

namespace mq::demo {
namespace {

using video::VideoData;

// The monochrome warning and the refusals, word for word.
constexpr const char* kMonochromeLine1 =
    "Your adaptor is a monochrome adaptor.  This demo was created for color";
constexpr const char* kMonochromeLine2 =
    "monitors and the colors may not appear properly on your adaptor.";
constexpr const char* kRefusalIntro =
    "Morvalen Quistrel is made up of mostly EGA and VGA graphics routines.";
constexpr const char* kCgaRefusal =
    "Your CGA adaptor is not capable of the EGA graphics resolutions.";
constexpr const char* kHerculesFollows =
    "An example of Morvalen Quistrel's Hercules abilities follows.";
constexpr const char* kNotCapable = "Your adaptor is not capable of these graphics modes.";

// Flag bits in the order that decides, with the display code each gives.
constexpr std::array<std::pair<uint16_t, int16_t>, 7> kFlagCodes = {{
    {video::kAdapterVgaMonoColorCrtc, video::kDisplayVga640},
    {video::kAdapterVgaColor, video::kDisplayVga640},
    {video::kAdapterVgaMono, video::kDisplayVgaMono},
    {video::kAdapterEgaColor, video::kDisplayEga640},
    {video::kAdapterEgaMono, video::kDisplayEgaMono},
    {video::kAdapterCga, video::kDisplayCga640},
    {video::kAdapterHercules, video::kDisplayHercules},
}};

// The settings the program starts with, before the colour scheme.
constexpr std::array<std::pair<int, int16_t>, 14> kDefaults = {{
    {video::kSlotGfnBold, 0},           // bitmap-font bold off
    {video::kSlotGfnSlant, 90},         // upright
    {video::kSlotGfnFontSlots, 0},      // no bitmap-font slots yet
    {video::kSlotGfnFirstSpacing, 2},   // SetGfnSpacing's first value
    {video::kSlotGfnSpacing, 3},        // bitmap-font character spacing
    {video::kSlotBackground, 0},        // GPaintBox samples the screen
    {video::kSlotCharHeight, 14},       // character cell height
    {video::kSlotSaveSegment, -22272},  // A900h: the first save segment of the menus
    {video::kSlotQfnFontSlots, 0},      // no outline-font slots yet
    {video::kSlotQfnCurrentFont, 0},    // outline slot 0
    {video::kSlotQfnSpacing, 6},        // outline character spacing
    {video::kSlotQfnLineSpacing, 5},    // outline line spacing
    {video::kSlotQfnLineHeight, 0},
    {video::kSlotQfnOutlineOnly, 0},  // outline glyphs filled
}};

// The colour words of slots kSlotBarColour to kSlotSpareColour2, background
// * 256 + foreground.
constexpr std::array<int16_t, 7> kColourScheme = {0x0F00, 0x0F01, 0x0F00, 0x0F07,
                                                  0x010F, 0x0400, 0x010E};
constexpr std::array<int16_t, 7> kMonochromeScheme = {0x0700, 0x0700, 0x0700, 0x0700,
                                                      0x000F, 0x0500, 0x0007};

// The fonts hold entries 0 to 95: codes 31 to 126.
constexpr int kLastFontEntry = 95;

constexpr int kMenuRowUpper = 15;
constexpr int kMenuUpper = 8;

void waitForKey() {
  while (basic::Inkey().empty()) {
  }
}

// On a Hercules card: SCREEN 3 needs the resident Hercules extension.
void requireHercDriver() {
  if (video::HercDriverPresent() == -1) return;
  basic::Cls();
  basic::Print("You must run QBHERC.COM before running this program.");
  basic::Print("Press any key to end.", basic::Sep::Semicolon);
  waitForKey();
  basic::End();
}

void storeDefaults() {
  for (const auto& [slot, value] : kDefaults) VideoData[slot] = value;
}

void chooseColourScheme() {
  const int16_t code = VideoData[video::kSlotDisplayCode];
  const bool colour = (code == video::kDisplayEga640 || code == video::kDisplayVga640) &&
                      basic::Instr(basic::Command(), "/B") == 0;
  const auto& scheme = colour ? kColourScheme : kMonochromeScheme;
  for (size_t i = 0; i < scheme.size(); ++i) VideoData[video::kSlotBarColour + i] = scheme[i];
}

// One bitmap font and one outline font, each in slot 1.
void loadFonts() {
  VideoData[video::kSlotGfnFontSlots] = 1;
  text::DimGfnTables(kLastFontEntry, 1);
  text::SelectGfnFont(1);
  text::LoadGfnFont("HELV12");
  VideoData[video::kSlotQfnFontSlots] = 1;
  text::DimQfnTables(kLastFontEntry, 1);
  text::SelectQfnFont(1);
  text::LoadQfnFont("HELV");
}

}  // namespace

// Only the 640x350 16-colour geometry will do; a Hercules card gets its own
// demonstration and every other adapter an explanation.
void JudgeAdapter(DemoState& s) {
  const int16_t code = VideoData[video::kSlotDisplayCode];
  switch (code) {
    case video::kDisplayEga640:
    case video::kDisplayVga640:
      s.AdapterCode = code;
      VideoData[video::kSlotDisplayCode] = video::kDisplayEga640;
      return;
    case video::kDisplayEgaMono:
    case video::kDisplayVgaMono:
      basic::Print(kMonochromeLine1);
      basic::Print(kMonochromeLine2);
      s.AdapterCode = code;
      VideoData[video::kSlotDisplayCode] = video::kDisplayEgaMono;
      return;
    default:
      break;
  }
  basic::Print(kRefusalIntro);
  if (code == video::kDisplayCga320 || code == video::kDisplayCga640) {
    basic::Print(kCgaRefusal);
  } else if (code == video::kDisplayHercules) {
    basic::Print(kHerculesFollows);
    waitForKey();
    HerculesDemo();
  } else {
    basic::Print(kNotCapable);
  }
  basic::End();
}

namespace {

void createButtons(DemoState& s) {
  constexpr std::array<int16_t, kButtonCount + 1> x = {0, 180, 180, 180, 540};
  constexpr std::array<int16_t, kButtonCount + 1> y = {0, 215, 265, 315, 315};
  s.Buttons = {};
  s.ButtonLabels = {"", "1", "2", "3", "ESC=Quit"};
  for (int k = 1; k <= kButtonCount; ++k) {
    s.Buttons[k][kButtonX] = x[k];
    s.Buttons[k][kButtonY] = y[k];
    s.Buttons[k][kButtonRaised] = -1;
  }
}

void createMenus(DemoState& s) {
  s.MenuText = ui::MenuTextTable(kMenuRowUpper, kMenuUpper);
  s.MenuState = ui::MenuStateTable(kMenuRowUpper, kMenuUpper);
  BuildMenus(s.MenuText, s.MenuState);
}

}  // namespace

int16_t DisplayCodeFromFlags(uint16_t flags) {
  for (const auto& [bit, code] : kFlagCodes) {
    if ((flags & bit) != 0) return code;
  }
  return 0;
}

void StartUp() {
  DemoState& s = demoState();
  // The font tables live in the run and start empty with it; they are
  // sized before the fonts load.
  VideoData.table().fill(0);

  VideoData[video::kSlotDisplayCode] =
      DisplayCodeFromFlags(static_cast<uint16_t>(video::DetectAdapter()));
  if (VideoData[video::kSlotDisplayCode] == video::kDisplayHercules) requireHercDriver();

  storeDefaults();
  int16_t mousePresent = 0;
  input::MouseReset(mousePresent);
  VideoData[video::kSlotMousePresent] = mousePresent;
  chooseColourScheme();
  CheckDemoFiles();
  loadFonts();
  JudgeAdapter(s);

  s.UseDelays = basic::Command() == "/NODELAY" ? 0 : -1;
  createButtons(s);
  createMenus(s);
  video::SetVideo();
  s.FirstShow = -1;
}

}  // namespace mq::demo
