// The display core in one include: the settings table, the low-level
// state, adapter detection and the Hercules mode, the mode set-up, pages,
// controller reset and palette.
#pragma once

#include "video/adapter.hpp"
#include "video/low_level_state.hpp"
#include "video/modes.hpp"
#include "video/pages.hpp"
#include "video/palette.hpp"
#include "video/setvideo.hpp"
#include "video/vga_ports.hpp"
#include "video/video_bios.hpp"
#include "video/video_data.hpp"
