// The PC's character set (code page 437) as UTF-8, for printing what a
// program left on the text screen: "\xC9\xCD\xBB" becomes "╔═╗".
#pragma once

#include <string>
#include <string_view>

namespace mq::host {

// Each byte as the glyph the PC shows for it; '\n' stays the row break.
std::string cp437ToUtf8(std::string_view screen);

}  // namespace mq::host
