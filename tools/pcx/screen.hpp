// PCX pictures on the emulated PC: a picture displayed by the toolkit's
// DisplayPcx on the screen of the mode it asks for, as the monitor shows it,
// and the colours of the modes that have no palette of their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/frame.hpp"
#include "tools/pcx/pcx_writer.hpp"

namespace mq::tools {

struct ShownPicture {
  pc::Frame frame;
  int16_t displayCode = 0;
  std::string profile;  // the adapter it was shown on
  std::string problem;  // why the picture is not on the screen; empty when it is
};

// Shows the PCX file's bytes with DisplayPcx on page 0 of a fresh machine:
// a Hercules card for Hercules pictures, else the named profile ("vga" when
// empty), in the mode the picture asks for (the EGA 640 x 350 mode for
// display code 5, 640 x 480 for 8; DisplayPcx sets the others itself).
// When the adapter has no such mode the problem says so.
ShownPicture showPcx(const std::vector<uint8_t>& file, const std::string& profile = "");

// What a display code names: "EGA 640 x 350, 16 colours", or "none".
const char* displayCodeName(int code);

// The display code ParsePcxHeader derives from the file's first 68 bytes.
int16_t displayCodeOf(const std::vector<uint8_t>& file);

// The colours the CGA and Hercules modes show for each pixel value, as the
// emulated monitor renders them after the BIOS mode set.
std::vector<Rgb> fixedModeColours(PcxMode mode);

}  // namespace mq::tools
