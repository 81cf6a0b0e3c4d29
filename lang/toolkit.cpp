// The toolkit's routines in BASIC: the table of every routine a program
// calls with CALL or as a function, under its own name, with the passing
// its signature gives (see lang/toolkit_binding.hpp). The module procedures
// that work with the settings table are marked: they need the program's
// VideoData; the font routines also use the program's font tables when it
// has them (lang/toolkit_tables.hpp).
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
#include "ui/pulldnms.hpp"
#include "video/video.hpp"

namespace mq::lang {

using binding::routine;
// Fills a registry with the toolkit's routines, so that a BASIC program can call them by name. The
// routine<> template takes the C++ function itself as its argument and reads the parameter kinds,
// the passing and the result type off its signature; the table adds only the BASIC name and the
// flags for the program's arrays the routine works with. When a call comes, the entry's body
// fetches the arguments, runs the function and then writes back the integers it may have changed.
// Nothing is kept here, as the entries live on in the Registry passed in.
constexpr unsigned kSettings = kSharesVideoData;
// Flags are single bits, so they combine with OR: this one is 1 | 2 = 3 and kQfnFont is 1 | 4 = 5.
// Both include the settings bit, so a font routine also requires the program's VideoData array.
constexpr unsigned kGfnFont = kSharesVideoData | kSharesGfnTables;
constexpr unsigned kQfnFont = kSharesVideoData | kSharesQfnTables;

// Registry::standard calls this after adding the interrupt routines. Running it again on the same
// registry does no harm to the table, since an entry with a name already present replaces the old
// one. For the same reason, a name used twice in the table would leave only the later routine
// callable.
void addToolkit(Registry& r) {
  using namespace mq::draw;
  using namespace mq::video;
  using namespace mq::text;
  using namespace mq::image;
  using namespace mq::input;
  using namespace mq::ui;
  using DisplayPcxByName = void (*)(std::string_view, int16_t);
  // The string is what programs call and need not equal the C++ name, so renaming a function
  // leaves programs alone while changing the string breaks them. It is upper-cased, and a function
  // also gets its result's suffix: an int16_t function listed as "GetPointVE" is stored as
  // "GETPOINTVE%". A parameter type without a Param in lang/toolkit_binding.hpp fails to compile
  // here. The cast on DisplayPcx picks one signature, because an overloaded name alone cannot be a
  // template argument.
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
      routine<LoadGfnFont>("LoadGfnFont", kGfnFont),
      routine<SelectGfnFont>("SelectGfnFont", kGfnFont),
      routine<SetGfnSpacing>("SetGfnSpacing", kGfnFont),
      routine<DrawGfnText>("DrawGfnText", kGfnFont),
      routine<DrawGfnTextFixed>("DrawGfnTextFixed", kGfnFont),
      routine<GfnTextWidth>("GfnTextWidth", kGfnFont),
      routine<DrawGfnGlyph>("DrawGfnGlyph", kGfnFont),
      routine<DrawGfnGlyphTurned>("DrawGfnGlyphTurned", kGfnFont),
      routine<DimQfnTables>("DimQfnTables", kSettings),
      routine<LoadQfnFont>("LoadQfnFont", kQfnFont),
      routine<SelectQfnFont>("SelectQfnFont", kQfnFont),
      routine<SetQfnSpacing>("SetQfnSpacing", kQfnFont),
      routine<DrawQfnText>("DrawQfnText", kQfnFont),
      routine<QfnTextWidth>("QfnTextWidth", kQfnFont),
      routine<DrawQfnGlyph>("DrawQfnGlyph", kQfnFont),
      routine<DrawQfnGlyphTurned>("DrawQfnGlyphTurned", kQfnFont),
      // Pictures and slides.
      routine<static_cast<DisplayPcxByName>(DisplayPcx)>("DisplayPcx", kSettings),
      routine<FileSize>("FileSize"),
      routine<OpenPcxFile>("OpenPcxFile"),
      routine<ReadPcxBlock>("ReadPcxBlock"),
      routine<ParsePcxHeader>("ParsePcxHeader"),
      routine<ApplyPcxPalette>("ApplyPcxPalette", kSettings),
      routine<DecodePcxVE>("DecodePcxVE"),
      routine<DecodePcxCga>("DecodePcxCga"),
      routine<DecodePcxHerc>("DecodePcxHerc"),
      routine<DecodePcx256>("DecodePcx256"),
      routine<SlideUp>("SlideUp"),
      routine<SlideDown>("SlideDown"),
      routine<SlideRight>("SlideRight"),
      routine<SlideLeft>("SlideLeft"),
      // Input, the menus and the message box.
      routine<AltKeyDown>("AltKeyDown"),
      routine<KeysWaiting>("KeysWaiting"),
      routine<BiosTicks>("BiosTicks"),
      routine<MouseReset>("MouseReset"),
      routine<MouseShow>("MouseShow"),
      routine<MouseHide>("MouseHide"),
      routine<MousePosition>("MousePosition"),
      routine<MousePressInfo>("MousePressInfo"),
      routine<MessageBox>("MessageBox", kSettings),
      routine<DrawMenuBar>("DrawMenuBar", kSettings),
      routine<PullMenu>("PullMenu", kSettings),
      routine<PollMenuBar>("PollMenuBar", kSettings),
      routine<UnderlineKey>("UnderlineKey"),
      routine<ShadeItem>("ShadeItem", kSettings),
      routine<SetItemState>("SetItemState"),
  };
  // The table is const, so each entry is copied into the registry, which then holds its own and
  // does not depend on this array after the return.
  for (const NativeRoutine& entry : table) r.add(entry);
}

}  // namespace mq::lang
