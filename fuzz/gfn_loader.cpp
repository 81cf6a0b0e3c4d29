// Fuzz target: LoadGfnFont on any file, then text drawn with what it
// loaded. A BASIC run-time error (a bad record length) ends the program as
// it would on the period machine; anything else must neither crash nor
// read outside a buffer.
#include "fuzz/font_file.hpp"
#include "pc/program_exit.hpp"
#include "text/drawtext.hpp"
#include "video/video_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mq::fuzzing::FontMachine pc{"F.GFN", data, size};
  using mq::video::VideoData;
  try {
    mq::basic::Screen(9);
    mq::text::DimGfnTables(223, 1);
    VideoData[mq::video::kSlotGfnFontSlots] = 1;
    VideoData[mq::video::kSlotGfnSlant] = 90;
    VideoData[mq::video::kSlotGfnSpacing] = 3;
    mq::text::SelectGfnFont(1);
    mq::text::LoadGfnFont("F");
    mq::text::GfnTextWidth("Ag~");
    mq::text::DrawGfnText(10, 10, "Ag~\xFE", 0, 143, 1.0);
    mq::text::DrawGfnText(300, 200, "Wg", 30, 15, 2.0);
  } catch (const mq::pc::ProgramExit&) {
  }
  return 0;
}
