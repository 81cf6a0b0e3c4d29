// CheckDemoFiles: the five data files must be in the current directory
// before anything is loaded; the first missing one is named and the
// program ends. Sizes come from FileSize (image/), which DOS's find-first
// answers.
#include <string>

#include "basic/basic.hpp"
#include "demo/mqdemo.hpp"
#include "image/pcxfile.hpp"

namespace mq::demo {
void CheckDemoFiles() {
  for (const char* name : kDemoFiles) {
    if (image::FileSize(name) != -1) continue;
    basic::Print("MQDEMO cannot find the file ", basic::Sep::Semicolon);
    basic::Print(name, basic::Sep::Semicolon);
    basic::Print(" in the current directory.");
    basic::Print("Please re-install the Morvalen Quistrel Demo and then restart MQDEMO.EXE");
    basic::End();
  }
}

}  // namespace mq::demo
