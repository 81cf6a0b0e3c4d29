// A PNG sheet of every glyph of a GFN or QFN file: sixteen cells a row, each
// glyph drawn on the emulated machine (GFN at scale 4, QFN at 1/1, filled)
// in white on black inside a grey cell frame.
#pragma once

#include <string>
#include <vector>

#include "pc/frame.hpp"
#include "tools/fontc/glyph_canvas.hpp"

namespace mq::fontc {

enum class FontKind { Gfn, Qfn };

pc::Frame previewSheet(GlyphCanvas& canvas, FontKind kind, const std::vector<std::string>& glyphs);

}  // namespace mq::fontc
