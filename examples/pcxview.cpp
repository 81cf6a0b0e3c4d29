// pcxview: shows the PCX pictures named on its command line, one after the
// other, each drawn on the hidden page and brought onto the screen with a
// slide from one of the four sides. A key shows the next picture; Esc ends.
//
//   pcxview --dir pictures SHADE.PCX MOUNTAIN.PCX
#include <cstdint>
#include <mq/host/program_runner.hpp>
#include <mq/toolkit.hpp>
#include <string>
#include <vector>

using namespace mq;

namespace {

constexpr int16_t kShownPage = 0;
constexpr int16_t kHiddenPage = 1;

// The picture names from the DOS command tail, which holds them in capitals.
std::vector<std::string> namesOnCommandLine() {
  std::vector<std::string> names;
  std::string rest = basic::Ltrim(basic::Command());
  while (!rest.empty()) {
    const int blank = basic::Instr(rest, " ");
    names.push_back(blank == 0 ? rest : basic::Left(rest, blank - 1));
    rest = blank == 0 ? "" : basic::Ltrim(basic::Mid(rest, blank + 1));
  }
  return names;
}

// The whole 640 x 350 screen: byte columns 1 to 80, scan lines 0 to 349.
void slideOn(size_t n) {
  switch (n % 4) {
    case 0:
      image::SlideDown(1, 0, 80, 349, 1, 0);
      break;
    case 1:
      image::SlideLeft(1, 0, 80, 349, 1, 0);
      break;
    case 2:
      image::SlideUp(1, 0, 80, 349, 1, 0);
      break;
    default:
      image::SlideRight(1, 0, 80, 349, 1, 0);
      break;
  }
}

void program() {
  const std::vector<std::string> names = namesOnCommandLine();
  if (names.empty()) {
    basic::Print("Usage: pcxview [front-end options] PICTURE.PCX...");
    basic::End();
  }
  video::VideoData[video::kSlotDisplayCode] = video::kDisplayEga640;
  video::SetVideo();
  for (size_t n = 0; n < names.size(); ++n) {
    image::DisplayPcx(names[n], kHiddenPage);
    video::SelectPagesVE(kHiddenPage, kShownPage);  // copy from page 1 onto page 0
    slideOn(n);
    std::string key;
    while ((key = basic::Inkey()).empty()) {
    }
    if (key == "\x1b") break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return host::runProgram(argc, argv, {"pcxview", "1.0", "Shows PCX pictures with slides."},
                          program);
}
