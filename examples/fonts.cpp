// fonts: text in the three kinds of font the toolkit draws: the BIOS screen
// font, a box font (HELV12.GFN) and an outline font (HELV.QFN), upright,
// turned and scaled. The font files are read from the program's DOS
// folder: run it with --dir naming the folder that holds them (the
// demonstration's data folder has both). Any key ends.
#include <cstdint>
#include <mq/host/program_runner.hpp>
#include <mq/toolkit.hpp>

using namespace mq;

namespace {

// The fonts hold codes 32 to 126 as entries 1 to 95.
constexpr int kLastEntry = 95;
constexpr int kOneFont = 1;

// VideoData slots of the font modules.

void loadFonts() {
  video::VideoData[video::kSlotGfnFontSlots] = kOneFont;
  video::VideoData[video::kSlotGfnSlant] = 90;
  text::DimGfnTables(kLastEntry, kOneFont);
  text::SelectGfnFont(1);
  text::LoadGfnFont("HELV12");
  video::VideoData[video::kSlotQfnFontSlots] = kOneFont;
  text::DimQfnTables(kLastEntry, kOneFont);
  text::SelectQfnFont(1);
  text::SetQfnSpacing(6, 5);  // before loading: the space is as wide as the spacing
  text::LoadQfnFont("HELV");
}

void program() {
  video::VideoData[video::kSlotDisplayCode] = video::kDisplayEga640;
  video::SetVideo();
  loadFonts();

  text::GPrint0VE(1, 1, " The BIOS screen font: GPrint0VE ", 0x0F01);
  text::GPrintTransparentVE(2, 3, "and transparent text over the picture", 14);

  text::SetGfnSpacing(2, 3);
  text::DrawGfnText(20, 50, "A box font, upright", 0, 15, 1.0);
  text::DrawGfnText(20, 80, "twice the size", 0, 10, 2.0);
  text::DrawGfnText(560, 60, "turned", 270, 11, 1.5);

  text::DrawQfnText(20, 190, "Outline text", 0, 12, 1, 1);
  text::DrawQfnText(20, 260, "at 2/3", 0, 13, 2, 3);
  text::DrawQfnText(300, 330, "and turned", 20, 14, 3, 4);

  while (basic::Inkey().empty()) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  return host::runProgram(argc, argv, {"fonts", "1.0", "The BIOS, box and outline fonts."},
                          program);
}
