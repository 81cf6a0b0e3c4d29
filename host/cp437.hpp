// The PC's character set (code page 437) as UTF-8, for printing what a
// program left on the text screen: "\xC9\xCD\xBB" becomes "╔═╗".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mq::host {

// The Unicode character of the glyph the PC shows for a code (00h as a blank).
char16_t cp437Glyph(uint8_t code);
// Each byte as the glyph the PC shows for it; '\n' stays the row break.
std::string cp437ToUtf8(std::string_view screen);

}  // namespace mq::host
