// Fuzz target: DisplayPcx on any file, on every display adapter and screen
// code and on both pages, then FileSize and the block reader on the same
// file. The first input byte chooses the setting, the rest is the file.
// Whatever the file holds: no crash, no hang, the file is closed, on the
// planar screen of the EGA mode nothing is written outside the page the
// picture was asked for, FileSize gives the file's size and the blocks
// read after the header add up to the rest of the file.
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "image/displpcx.hpp"
#include "image/pcxfile.hpp"
#include "image/pcxheadr.hpp"
#include "pc/memory_folder.hpp"
#include "pc/run.hpp"
#include "video/video_data.hpp"

namespace {

constexpr uint16_t kPlanarSegment = 0xA000;
constexpr uint32_t kPageBytes = 0x8000;
constexpr uint8_t kFill = 0x5A;
constexpr uint8_t kEgaMode = 0x10;

void setBiosMode(mq::pc::Machine& m, uint8_t mode) {
  mq::pc::Regs r;
  r.ax = mode;
  m.int86(0x10, r);
}

void selectPlane(mq::pc::Machine& m, int plane) {
  m.outw(0x3C4, static_cast<uint16_t>((1 << plane) << 8 | 0x02));  // map mask
  m.outw(0x3CE, static_cast<uint16_t>(plane << 8 | 0x04));         // read map select
}

void fillPlanes(mq::pc::Machine& m) {
  for (int plane = 0; plane < 4; ++plane) {
    selectPlane(m, plane);
    for (uint32_t o = 0; o < 0x10000; ++o) m.write(kPlanarSegment, static_cast<uint16_t>(o), kFill);
  }
  m.outw(0x3C4, 0x0F02);
}

// Aborts when a byte of a plane outside page `page` has changed.
void checkOtherPageKept(mq::pc::Machine& m, int page) {
  const uint32_t begin = static_cast<uint32_t>(page) * kPageBytes;
  for (int plane = 0; plane < 4; ++plane) {
    selectPlane(m, plane);
    for (uint32_t o = 0; o < 0x10000; ++o) {
      if (o >= begin && o < begin + kPageBytes) continue;
      if (m.read(kPlanarSegment, static_cast<uint16_t>(o)) != kFill) std::abort();
    }
  }
}

// Aborts unless FileSize gives the file's size and the blocks read after an
// open add up to what follows the header; the file is closed again.
void checkSizeAndBlocks(size_t fileBytes) {
  using namespace mq::image;
  if (FileSize("F.PCX") != static_cast<int32_t>(fileBytes)) std::abort();
  if (FileSize("*.PCX") != static_cast<int32_t>(fileBytes)) std::abort();
  if (FileSize("NONE.PCX") != -1) std::abort();
  std::string block(kPcxBlockSize, ' ');
  if (OpenPcxFile("F.PCX", block) != -1) return;
  PcxState& state = pcxState();
  size_t read = 0;
  for (size_t blocks = 0; blocks <= fileBytes / kReadBlockSize + 1; ++blocks) {
    state.readPosition = kReadBufferOffset;
    if (ReadPcxBlock() != 0) std::abort();
    if (state.lastReadCount == 0) break;
    read += state.lastReadCount;
  }
  detail::closePcxFile();
  if (read != fileBytes - pcx::kFileHeaderSize) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static constexpr std::array<const char*, 4> kProfiles = {"vga", "ega", "cga", "hercules"};
  static constexpr std::array<int16_t, 8> kScreens = {5, 8, 2, 3, 4, 6, 9, 5};
  const uint8_t setting = data[0];
  const char* profile = kProfiles[setting & 3];
  const int16_t screen = kScreens[(setting >> 2) & 7];
  const int16_t page = (setting >> 5) & 1;
  auto folder = std::make_shared<mq::pc::MemoryFolder>();
  folder->addFile("F.PCX", std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  mq::pc::Machine machine{mq::pc::Profile::named(profile)};
  mq::pc::Run run{machine};
  mq::pc::RunScope scope{run};
  machine.dos().setFolder(folder);
  mq::video::VideoData[mq::video::kSlotDisplayCode] = screen;
  // The EGA mode with both pages filled: a planar picture shown without a
  // mode change must keep to its own page.
  std::string header(data + 1, data + std::min<size_t>(size, 69));
  int16_t code = 0;
  mq::image::ParsePcxHeader(header, code);
  const bool planarInPlace = screen == 5 && code != 2 && code != 4 && code != 6 &&
                             (setting & 0xC0) == 0 && std::string(profile) != "cga" &&
                             std::string(profile) != "hercules";
  if (planarInPlace) {
    setBiosMode(machine, kEgaMode);
    fillPlanes(machine);
  }
  mq::image::DisplayPcx(std::string_view{"F.PCX"}, page);
  if (machine.dos().openFiles() != 0) std::abort();
  if (planarInPlace) checkOtherPageKept(machine, page);
  checkSizeAndBlocks(size - 1);
  return 0;
}
