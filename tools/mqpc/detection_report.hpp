// What each adapter profile answers to the calls adapter detection makes.
#pragma once

#include <ostream>

namespace mqpc {

// Prints one line per profile: INT 10h AX=1A00h, AH=12h BL=10h, AH=EFh,
// the CRTC byte at 0040:0063 and whether bit 7 of port 3BAh toggles.
void printDetectionReport(std::ostream& out);

}  // namespace mqpc
