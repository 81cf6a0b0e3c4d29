// The text screen's characters as UTF-8.
#include "host/cp437.hpp"

#include <gtest/gtest.h>

namespace mq::host {
namespace {

// Compares cp437ToUtf8 with literal strings: ASCII text and the newline pass unchanged, while
// other control codes, 7Fh and the upper half become glyphs of several bytes.
TEST(Cp437, EachCodeBecomesTheGlyphThePcShows) {
  EXPECT_EQ(cp437ToUtf8("Plain ASCII ~ 123\nnext row"), "Plain ASCII ~ 123\nnext row");
  EXPECT_EQ(cp437ToUtf8("\xC9\xCD\xBB\xBA\xC8\xBC"), "╔═╗║╚╝");
  EXPECT_EQ(cp437ToUtf8("\x01\x03\x10\x1F\x7F"), "☺♥►▼⌂");
  EXPECT_EQ(cp437ToUtf8("\x80\x81\x9B\xE1\xE3\xF8\xFB\xFE\xFF"), "Çü¢ßπ°√■\u00A0");
  EXPECT_EQ(cp437ToUtf8("\xB0\xB1\xB2\xDB"), "░▒▓█");
}

}  // namespace
}  // namespace mq::host
