// MQDEMO's main module: the start-up (settings table, adapter detection and
// judgement, defaults, mouse, colour scheme, data files, fonts, buttons,
// menus, mode) and the main loop between the title screen and the tours.
//
//   mq::host::runProgram(argc, argv, info, [] { mq::demo::DemoMain(); });
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "demo/tours.hpp"

namespace mq::demo {

// The three tours the title screen offers, in the order of their keys.
struct TourTable {
  void (*pcxEffects)(int16_t& UseDelays) = PcxEffectsTour;
  void (*primitives)(int16_t& UseDelays, ui::MenuTextTable& MenuText,
                     ui::MenuStateTable& MenuState) = PrimitivesTour;
  void (*benchmarks)(int16_t& UseDelays, int16_t& AdapterCode) = BenchmarkTour;
};

// The main module's variables, one set per run.
struct DemoState {
  // The display code detection produced, kept after the screen's display code is forced to
  // kDisplayEga640 or kDisplayEgaMono.
  int16_t AdapterCode = 0;
  // -1 unless the command line is exactly "/NODELAY".
  int16_t UseDelays = -1;
  // -1 until the first title screen has played its opening.
  int16_t FirstShow = -1;
  ButtonTable Buttons{};
  ButtonLabelTable ButtonLabels{};
  // The key or button chosen on the title screen, as INKEY$ gives a key.
  std::string Choice;
  ui::MenuTextTable MenuText{0, 0};
  ui::MenuStateTable MenuState{0, 0};
  // What "1", "2" and "3" run; a test may put stand-ins here.
  TourTable Tours{};
};

DemoState& demoState();

// The program, from start to END.
void DemoMain();

// startup.cpp

// The settings table, adapter, defaults, mouse, colour scheme, data files,
// fonts, buttons, menus and mode: returns with the mode set and the buttons
// and menus made, or ends the program with its message.
void StartUp();
// The display code for DetectAdapter's flag word: the first bit of 200h,
// 20h, 10h, 08h, 04h, 02h, 01h that is set gives 8, 8, 7, 5, 1, 6, 2; 0
// when none is.
int16_t DisplayCodeFromFlags(uint16_t flags);
// The adapter judgement: keeps the 640x350 16-colour geometry (kDisplayEga640, or kDisplayEgaMono
// for a monochrome display after its warning) and AdapterCode; any other adapter is refused with
// its explanation and the program ends.
void JudgeAdapter(DemoState& s);

// checkfiles.cpp

// The data files, in the order they are checked.
inline constexpr std::array<const char*, 5> kDemoFiles = {"HELV12.GFN", "HELV.QFN", "SHADE.PCX",
                                                          "FONTS2.PCX", "MOUNTAIN.PCX"};

// Returns only when all five data files are in the current directory;
// otherwise says which one is missing and ends the program.
void CheckDemoFiles();

// mainloop.cpp

// The title screen, the choice by key or mouse, the pressed-button feedback
// and the tour; returns never: ESC ends the program.
[[noreturn]] void RunMainLoop();

}  // namespace mq::demo
