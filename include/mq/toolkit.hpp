// The MQ graphics toolkit in one include, for programs of one's own.
//
//   #include <mq/toolkit.hpp>
//   #include <mq/host/program_runner.hpp>
//
//   int main(int argc, char** argv) {
//     return mq::host::runProgram(argc, argv, {"hello", "1.0", "Says hello."}, [] {
//       mq::video::SetVideo();                        // detect the card, 640 x 350 x 16
//       mq::draw::LineVE(0, 0, 639, 349, 0x000E);     // yellow, replace
//       mq::text::GPrint0VE(2, 2, "Hello", 0x010F);   // white on blue
//       mq::basic::Sleep();                           // until a key
//     });
//   }
//
// Families: mode set-up, pages and palette (mq::video), pixels, lines,
// boxes, circles, blocks and polygon fill (mq::draw), screen-font, Hercules,
// box-font and outline-font text (mq::text), PCX pictures and slides
// (mq::image), input, menus and message boxes (mq::ui), the BASIC run time
// (mq::basic) and the emulated PC (mq::pc). One family alone:
// <mq/draw/draw.hpp>, <mq/text/drawtext.hpp>, ...
#pragma once

#include "basic/basic.hpp"
#include "draw/draw.hpp"
#include "image/image.hpp"
#include "input/input.hpp"
#include "pc/machine.hpp"
#include "pc/run.hpp"
#include "text/drawtext.hpp"
#include "text/font_tables.hpp"
#include "text/gprint.hpp"
#include "text/gprintherc.hpp"
#include "text/outltext.hpp"
#include "ui/menu_tables.hpp"
#include "ui/msgbox.hpp"
#include "ui/pulldnms.hpp"
#include "video/video.hpp"
