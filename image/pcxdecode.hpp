// The four PCX decoders of the low-level set. Each decodes the run-length
// data of the picture OpenPcxFile left open straight into video memory, in
// the adapter's own layout, from offset 0 of the page (xmin and ymin do not
// move it), and closes the file:
//
//   DecodePcxVE    EGA/VGA planar, one plane per data line  A000h + page * 800h, 80-byte rows
//   DecodePcxCga   CGA, even rows at 0, odd rows at 2000h   B800h + page * 400h, 80-byte rows
//   DecodePcxHerc  Hercules, row y in bank y AND 3          B000h + page * 800h, 90-byte rows
//   DecodePcx256   one byte per pixel                       A000h + page * 800h, 320-byte rows
//
// The data is read in blocks through a 513-byte buffer (ReadPcxBlock); a
// run continues across the end of a data line. The picture ends after
// ymax - ymin + 1 rows, at a DOS read error or where the file's data ends.
// Whatever the file says, a decoder writes only inside its page: the bytes
// of a data line past the row's width, and rows past the screen's (or past
// the end of the adapter's memory window), are read and dropped.
//
// DecodePcxVE leaves the map mask at 0Fh, enable set/reset 0, function
// replace and bit mask FFh; write mode, colour compare and colour don't
// care stay as it set them (0, 0, 0Fh) until ResetControllerVE.
//
// Depends on pc/ (the bus), video/ (the low-level state's base segments).
#pragma once

#include <cstdint>

namespace mq::image {

// pcxdecode.cpp

void DecodePcxCga(int16_t page);
void DecodePcxVE(int16_t page);
void DecodePcxHerc(int16_t page);
void DecodePcx256(int16_t page);

}  // namespace mq::image
