// The demonstration's three pictures, each 640 x 350 in 16 EGA colours,
// drawn by program so that they can be remade bit for bit:
//
//   mountainPicture()      a landscape to pan over: sky, clouds, sun, two
//                          mountain ranges with snow, forest, lake, meadow
//   shadePicture()         shaded spheres and a floor under a wide field of
//                          colour 9, the bright blue the title screen cycles
//   fontsPosterPicture()   four panels of lettering in the toolkit's fonts,
//                          drawn by the toolkit on an emulated EGA screen
#pragma once

#include <filesystem>

#include "tools/pcx/pcx_writer.hpp"

namespace mq::tools {

// mountain.cpp
IndexedImage mountainPicture();
// shade.cpp
IndexedImage shadePicture();
// fonts_poster.cpp: fontFolder holds HELV12.GFN and HELV.QFN; throws
// std::runtime_error when a font is missing.
IndexedImage fontsPosterPicture(const std::filesystem::path& fontFolder);

}  // namespace mq::tools
