// A window that shows one emulated monitor picture, scaled to the 4:3 shape
// of a period monitor, until a key is pressed or the window is closed.
#pragma once

#include <string>

#include "pc/frame.hpp"

namespace mq::tools {

// False, with the reason in error, when no window can be opened.
bool showInWindow(const pc::Frame& frame, const std::string& title, std::string& error);

}  // namespace mq::tools
