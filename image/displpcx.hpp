// Module DISPLPCX: DisplayPcx shows a PCX picture on one video page. It
// opens the file, lets PCXHEADR derive the display code and load the
// palette, sets the BIOS mode the picture needs where the screen differs,
// and runs the decoder for that adapter. Drawing on the hidden page 1 and
// then bringing the picture onto page 0 is how the slides work.
//
//   std::string name = "MOUNTAIN";
//   DisplayPcx(name, 1);   // name is now "MOUNTAIN.PCX"; the picture is on page 1
//   DisplayPcx("SHADE.PCX", 1);
//
// A file that cannot be opened or read, or is not run-length encoded, draws
// nothing and leaves the screen mode as it was; there is no message. Where
// the picture needs a mode change, its palette is loaded after the mode
// set, which loads the mode's default colours. On the monochrome screen
// (BIOS mode 0Fh) the picture's palette is not loaded: the mode's own
// palette of video and intensity bits stays, so the picture shows.
//
// Depends on image/ (PCXHEADR, the file routines and decoders) and video/
// (VideoData[kSlotDisplayCode], the mode setters, SetHercGraphics, ResetControllerVE).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mq::image {

// displpcx.cpp

// When name holds no ".", ".PCX" is appended to the caller's variable.
void DisplayPcx(std::string& name, int16_t page);
// The same for a name that is not a variable (BASIC passes a copy).
void DisplayPcx(std::string_view name, int16_t page);

}  // namespace mq::image
