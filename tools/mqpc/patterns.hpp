// Test pictures of each video mode, drawn through the machine's bus, ports
// and BIOS as a program would draw them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pc/machine.hpp"

namespace mqpc {

struct Pattern {
  std::string profile;  // the adapter to draw it on
  std::string name;     // the file's name without ".png"
  std::string what;     // one line for the listing
  std::function<void(mq::pc::Machine&)> draw;
};

std::vector<Pattern> patterns();

}  // namespace mqpc
