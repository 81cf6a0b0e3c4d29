// The toolkit's routines in BASIC: the table of every routine a program
// calls with CALL or as a function, under its own name, with the passing
// its signature gives (see lang/toolkit_binding.hpp). The module procedures
// that work with the settings table are marked: they need the program's
// VideoData.
#include "lang/toolkit.hpp"

#include "draw/draw.hpp"
#include "image/image.hpp"
#include "input/input.hpp"
#include "lang/toolkit_binding.hpp"
#include "text/drawtext.hpp"
#include "text/gprint.hpp"
#include "text/gprintherc.hpp"
#include "text/outltext.hpp"
#include "ui/msgbox.hpp"
#include "video/video.hpp"

namespace mq::lang {

using binding::routine;
constexpr binding::Settings kSettings = binding::Settings::Used;

void addToolkit(Registry& r) {
  using namespace mq::draw;
  using namespace mq::video;
  using namespace mq::text;
  using namespace mq::image;
  using namespace mq::input;
  using namespace mq::ui;
  using DisplayPcxByName = void (*)(std::string_view, int16_t);
  const NativeRoutine table[] = {
      // The screen: adapter, modes, pages, palette.
      routine<SetVideo>("SetVideo", kSettings),
      routine<DetectAdapter>("DetectAdapter"),
      routine<HercDriverPresent>("HercDriverPresent"),
      routine<SetHercGraphics>("SetHercGraphics"),
      routine<SetCga320Mode>("SetCga320Mode"),
      routine<SetCga640Mode>("SetCga640Mode"),
      routine<SetTextMode>("SetTextMode"),
      routine<SetEga640Mode>("SetEga640Mode"),
      routine<SetEgaMonoMode>("SetEgaMonoMode"),
      routine<SetVga2ColorMode>("SetVga2ColorMode"),
      routine<SetVga640Mode>("SetVga640Mode"),
      routine<SetVga256Mode>("SetVga256Mode"),
      routine<SelectPagesVE>("SelectPagesVE"),
      routine<ResetControllerVE>("ResetControllerVE"),
      routine<SetPaletteVE>("SetPaletteVE"),
      routine<GetPaletteVE>("GetPaletteVE"),
      routine<SetDacVE>("SetDacVE"),
      routine<GetDacVE>("GetDacVE"),
      // Pixels, lines, boxes, circles, blocks, fills.
      routine<DrawPointVE>("DrawPointVE"),
      routine<GetPointVE>("GetPointVE"),
      routine<GetCacheVE>("GetCacheVE"),
      routine<ReDrawVE>("ReDrawVE"),
      routine<ClearCacheVE>("ClearCacheVE"),
      routine<PaintByte>("PaintByte"),
      routine<PaintBits>("PaintBits"),
      routine<PixelAddressVE>("PixelAddressVE"),
      routine<WriteMaskedVE>("WriteMaskedVE"),
      routine<DrawPointHerc>("DrawPointHerc"),
      routine<HercPixelAddress>("HercPixelAddress"),
      routine<LineVE>("LineVE"),
      routine<BoxVE>("BoxVE"),
      routine<FilledBoxVE>("FilledBoxVE"),
      routine<LineBas>("LineBas"),
      routine<CircleVE>("CircleVE"),
      routine<CircleBas>("CircleBas"),
      routine<CopyBlockVE>("CopyBlockVE"),
      routine<SaveBlockVE>("SaveBlockVE"),
      routine<DissolveTileVE>("DissolveTileVE"),
      routine<FillPoly>("FillPoly", kSettings),
      routine<GPaintBox>("GPaintBox", kSettings),
      // Text: the screen font, Hercules text, GFN and QFN fonts.
      routine<GPrint0VE>("GPrint0VE"),
      routine<GPrintTransparentVE>("GPrintTransparentVE"),
      routine<GPrintScanLineVE>("GPrintScanLineVE"),
      routine<GPrintHerc>("GPrintHerc"),
      routine<DimGfnTables>("DimGfnTables", kSettings),
      routine<LoadGfnFont>("LoadGfnFont", kSettings),
      routine<SelectGfnFont>("SelectGfnFont", kSettings),
      routine<SetGfnSpacing>("SetGfnSpacing", kSettings),
      routine<DrawGfnText>("DrawGfnText", kSettings),
      routine<DrawGfnTextFixed>("DrawGfnTextFixed", kSettings),
      routine<GfnTextWidth>("GfnTextWidth", kSettings),
      routine<DimQfnTables>("DimQfnTables", kSettings),
      routine<LoadQfnFont>("LoadQfnFont", kSettings),
      routine<SelectQfnFont>("SelectQfnFont", kSettings),
      routine<SetQfnSpacing>("SetQfnSpacing", kSettings),
      routine<DrawQfnText>("DrawQfnText", kSettings),
      routine<QfnTextWidth>("QfnTextWidth", kSettings),
      // Pictures and slides.
      routine<static_cast<DisplayPcxByName>(DisplayPcx)>("DisplayPcx"),
      routine<SlideUp>("SlideUp"),
      routine<SlideDown>("SlideDown"),
      routine<SlideRight>("SlideRight"),
      routine<SlideLeft>("SlideLeft"),
      // Input and the message box.
      routine<AltKeyDown>("AltKeyDown"),
      routine<KeysWaiting>("KeysWaiting"),
      routine<BiosTicks>("BiosTicks"),
      routine<MouseReset>("MouseReset"),
      routine<MouseShow>("MouseShow"),
      routine<MouseHide>("MouseHide"),
      routine<MousePosition>("MousePosition"),
      routine<MousePressInfo>("MousePressInfo"),
      routine<MessageBox>("MessageBox", kSettings),
  };
  for (const NativeRoutine& entry : table) r.add(entry);
}

}  // namespace mq::lang
