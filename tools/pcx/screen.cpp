// The PCX tool's emulated screen: a machine and run per picture, the file
// in a scratch DOS folder under an 8.3 name, DisplayPcx, and the renderer.
#include "tools/pcx/screen.hpp"

#include <filesystem>
#include <fstream>
#include <random>

#include "image/displpcx.hpp"
#include "image/pcxheadr.hpp"
#include "pc/run.hpp"
#include "video/adapter.hpp"
#include "video/modes.hpp"
#include "video/video_data.hpp"

namespace mq::tools {
namespace {

// Functions that call the toolkit first build a machine and open a run scope on it. showPcx takes
// the display code from the header, chooses the card, puts the file in a scratch folder that
// becomes the DOS current directory, prepares the screen and lets DisplayPcx draw. It then renders
// the frame and compares the BIOS mode with the one the picture needs. fixedModeColours draws
// known pixel values instead and reads their colours from the frame.
constexpr const char* kDosName = "PICTURE.PCX";

// A scratch folder that removes itself.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    // The random number keeps tools that run at the same time out of each other's folders.
    path_ = std::filesystem::temp_directory_path() / ("mqpcx-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // The error code overload does not throw for file system errors, which matters in a
    // destructor; a folder that cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The BIOS mode each display code's picture is shown in; 0 for the
// Hercules card, which has no BIOS mode of its own for graphics.
uint8_t biosModeOf(int16_t code) {
  switch (code) {
    case video::kDisplayCga320:
      return 0x04;
    case video::kDisplayCga640:
      return 0x06;
    case video::kDisplayEga640:
      return 0x10;
    case video::kDisplayVga640:
      return 0x12;
    case video::kDisplayVga256:
      return 0x13;
    default:
      return 0;
  }
}

// The screen the picture is shown on, as a program would have set it up.
void prepareScreen(int16_t code) {
  int16_t clear = 0;
  switch (code) {
    case video::kDisplayEga640:
      video::VideoData[video::kSlotDisplayCode] = video::kDisplayEga640;
      video::SetEga640Mode(clear);
      break;
    case video::kDisplayHercules:
      video::VideoData[video::kSlotDisplayCode] = video::kDisplayHercules;
      break;
    default:
      // Any other code, even one that names no mode, starts from the VGA 640 x 480 screen.
      video::VideoData[video::kSlotDisplayCode] = video::kDisplayVga640;
      video::SetVga640Mode(clear);
      break;
  }
}

}  // namespace

const char* displayCodeName(int code) {
  switch (code) {
    case video::kDisplayHercules:
      return "Hercules 720 x 348, 2 colours";
    case video::kDisplayCga320:
      return "CGA 320 x 200, 4 colours";
    case video::kDisplayEga640:
      return "EGA 640 x 350, 16 colours";
    case video::kDisplayCga640:
      return "CGA 640 x 200, 2 colours";
    case video::kDisplayVga640:
      return "VGA 640 x 480, 16 colours";
    case video::kDisplayVga256:
      return "VGA 320 x 200, 256 colours";
    default:
      return "none";
  }
}

int16_t displayCodeOf(const std::vector<uint8_t>& file) {
  pc::Machine machine{pc::Profile::named("vga")};
  pc::Run run{machine};
  pc::RunScope scope{run};
  // A file shorter than the header gives a shorter block instead of a read past its end.
  std::string block(file.begin(), file.begin() + static_cast<long>(std::min(
                                                     file.size(), image::kPcxHeaderBytes)));
  int16_t code = 0;
  image::ParsePcxHeader(block, code);
  return code;
}

ShownPicture showPcx(const std::vector<uint8_t>& file, const std::string& profile) {
  ShownPicture shown;
  shown.displayCode = displayCodeOf(file);
  // A Hercules picture overrides the profile the caller asked for.
  shown.profile = shown.displayCode == video::kDisplayHercules ? "hercules"
                  : profile.empty()                            ? "vga"
                                                               : profile;
  // Declared before the machine, the folder is destroyed after it, so the files outlast the
  // machine that uses them.
  ScratchFolder folder;
  {
    // The inner block closes the stream, so the bytes are flushed before DisplayPcx opens the
    // file.
    std::ofstream out(folder.path() / kDosName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
  pc::Machine machine{pc::Profile::named(shown.profile)};
  pc::Run run{machine};
  pc::RunScope scope{run};
  machine.dos().setCurrentDirectory(folder.path());
  prepareScreen(shown.displayCode);
  image::DisplayPcx(std::string_view{kDosName}, 0);
  machine.render(shown.frame);
  const uint8_t wanted = biosModeOf(shown.displayCode);
  // A wanted mode of 0 skips the check, so problem stays empty for Hercules pictures and unknown
  // codes. The mask ignores the top bit: 0x90 counts as 0x10. The frame is returned either way.
  if (wanted != 0 &&
      (machine.peek(pc::Machine::physical(pc::kBiosDataSegment, pc::bda::kVideoMode)) & 0x7F) !=
          wanted) {
    shown.problem = "the " + shown.profile + " card has no mode for this picture (" +
                    displayCodeName(shown.displayCode) + ")";
  }
  return shown;
}

std::vector<Rgb> fixedModeColours(PcxMode mode) {
  const bool hercules = mode == PcxMode::Herc720x348;
  pc::Machine machine{pc::Profile::named(hercules ? "hercules" : "vga")};
  pc::Run run{machine};
  pc::RunScope scope{run};
  int16_t clear = 0;
  uint16_t segment = 0xB800;
  std::vector<int> sampleX;
  if (mode == PcxMode::Cga320x200) {
    video::SetCga320Mode(clear);
    // Pixels 0 to 3 of the first byte hold the values 0 to 3.
    machine.write(segment, 0, 0x1B);
    // 0x1B is 00 01 10 11 in binary, two bits a pixel, so the colours come out in the order of
    // their values.
    sampleX = {0, 1, 2, 3};
  } else {
    if (hercules) {
      video::SetHercGraphics();
      segment = 0xB000;
    } else {
      video::SetCga640Mode(clear);
    }
    // At one bit a pixel, 0x0F clears pixels 0 to 3 and sets 4 to 7, so columns 0 and 4 sample
    // values 0 and 1.
    machine.write(segment, 0, 0x0F);
    sampleX = {0, 4};
  }
  pc::Frame frame;
  machine.render(frame);
  std::vector<Rgb> colours;
  for (int x : sampleX) {
    // The samples lie in the top row, so the offset needs no row term.
    const size_t i = static_cast<size_t>(x) * 3;
    colours.push_back({frame.rgb[i], frame.rgb[i + 1], frame.rgb[i + 2]});
  }
  return colours;
}

}  // namespace mq::tools
