// Fuzz target: LoadQfnFont on any file, then the loaded glyphs measured and
// drawn as outlines (the fills of a malformed glyph may flood the screen,
// which is slow but harmless). A BASIC run-time error ends the program as
// it would on the period machine; anything else must neither crash nor read
// outside a buffer.
#include "fuzz/font_file.hpp"
#include "pc/program_exit.hpp"
#include "text/outltext.hpp"
#include "video/video_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mq::fuzzing::FontMachine pc{"F.QFN", data, size};
  using mq::video::VideoData;
  try {
    mq::basic::Screen(9);
    mq::text::DimQfnTables(223, 1);
    VideoData[mq::video::kSlotQfnFontSlots] = 1;
    VideoData[mq::video::kSlotQfnOutlineOnly] = -1;
    mq::text::SelectQfnFont(1);
    mq::text::LoadQfnFont("F");
    mq::text::QfnTextWidth("Ag~");
    mq::text::DrawQfnText(10, 10, "Ag~\xFE", 0, 15, 7, 8);
    mq::text::DrawQfnText(300, 200, "Wg", 27, 15, 9, 4);
  } catch (const mq::pc::ProgramExit&) {
  }
  return 0;
}
