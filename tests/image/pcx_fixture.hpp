// A fresh machine with its run made current and a folder in memory as the
// DOS current directory, for the image tests; PCX files built byte by byte, and
// the planes and other memory read back through the bus.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pc/memory_folder.hpp"
#include "pc/run.hpp"
#include "video/video_data.hpp"

namespace mq::image::testing {

using Bytes = std::vector<uint8_t>;

// The fields of a PCX header the toolkit reads; the rest of the 128 bytes
// are zero.
struct PcxHeader {
  uint8_t manufacturer = 0x0A;
  uint8_t version = 5;
  uint8_t encoding = 1;
  uint8_t bitsPerPixel = 1;
  uint16_t xmin = 0, ymin = 0, xmax = 639, ymax = 349;
  uint16_t horizontalResolution = 640, verticalResolution = 350;
  std::array<uint8_t, 48> colorMap{};
  uint8_t planes = 4;
  uint16_t bytesPerLine = 80;

  Bytes bytes() const {
    Bytes b(128, 0);
    auto word = [&](size_t at, uint16_t v) {
      b[at] = static_cast<uint8_t>(v & 0xFF);
      b[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    b[0] = manufacturer;
    b[1] = version;
    b[2] = encoding;
    b[3] = bitsPerPixel;
    word(4, xmin);
    word(6, ymin);
    word(8, xmax);
    word(10, ymax);
    word(12, horizontalResolution);
    word(14, verticalResolution);
    std::copy(colorMap.begin(), colorMap.end(), b.begin() + 16);
    b[65] = planes;
    word(66, bytesPerLine);
    return b;
  }
};

// Literal bytes, each below C0h or written as a run of one.
inline Bytes literalRun(const Bytes& data) {
  Bytes out;
  for (uint8_t v : data) {
    if (v >= 0xC0) out.push_back(0xC1);
    out.push_back(v);
  }
  return out;
}

// The same byte n times in runs of at most 63.
inline Bytes fillRun(uint8_t value, int n) {
  Bytes out;
  while (n > 0) {
    const int count = n > 63 ? 63 : n;
    out.push_back(static_cast<uint8_t>(0xC0 + count));
    out.push_back(value);
    n -= count;
  }
  return out;
}

class PcxTest : public ::testing::Test {
 protected:
  explicit PcxTest(const char* profile = "vga")
      : machine{pc::Profile::named(profile)}, run{machine}, scope{run} {
    machine.dos().setFolder(folder);
  }

  void writeFile(const std::string& name, const Bytes& bytes) {
    folder->addFile(name, std::string(bytes.begin(), bytes.end()));
  }
  void writePcx(const std::string& name, const PcxHeader& header, const Bytes& data,
                const Bytes& trailer = {}) {
    Bytes file = header.bytes();
    file.insert(file.end(), data.begin(), data.end());
    file.insert(file.end(), trailer.begin(), trailer.end());
    writeFile(name, file);
  }

  // The video BIOS mode set, as a program's start-up would make it.
  void setMode(uint8_t mode) {
    pc::Regs r;
    r.ax = mode;
    machine.int86(0x10, r);
  }
  void setScreen(int16_t displayCode, uint8_t mode) {
    video::VideoData[31] = displayCode;
    setMode(mode);
  }

  // One plane's byte at A000h + segmentOffset through the read map select.
  uint8_t planeByte(int plane, uint16_t segment, uint16_t offset) {
    machine.outw(0x3CE, static_cast<uint16_t>(plane << 8 | 4));
    return machine.read(segment, offset);
  }
  // Fills all four planes of the 64 KB window with a byte per plane.
  void fillPlanes(std::array<uint8_t, 4> values) {
    machine.outw(0x3CE, 0x0005);
    machine.outw(0x3CE, 0x0001);
    machine.outw(0x3CE, 0x0003);
    machine.outw(0x3CE, 0xFF08);
    for (int p = 0; p < 4; ++p) {
      machine.outw(0x3C4, static_cast<uint16_t>((1 << p) << 8 | 2));
      for (uint32_t o = 0; o < 0x10000; ++o)
        machine.write(0xA000, static_cast<uint16_t>(o), values[p]);
    }
    machine.outw(0x3C4, 0x0F02);
  }

  // The handle DOS gives the next file opened: it grows when a routine leaves a file open.
  uint16_t nextHandle() {
    writeFile("PROBE.TXT", {1});
    const std::string name = "PROBE.TXT";
    for (size_t i = 0; i <= name.size(); ++i) {
      machine.poke(pc::Machine::physical(0x7000, static_cast<uint16_t>(i)),
                   i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    }
    pc::Regs r;
    r.ax = 0x3D00;
    r.ds = 0x7000;
    r.dx = 0;
    machine.int86(0x21, r);
    EXPECT_FALSE(r.carry);
    const uint16_t handle = r.ax;
    r.ax = 0x3E00;
    r.bx = handle;
    machine.int86(0x21, r);
    return handle;
  }

  pc::Machine machine;
  pc::Run run;
  pc::RunScope scope;
  std::shared_ptr<pc::MemoryFolder> folder = std::make_shared<pc::MemoryFolder>();
};

}  // namespace mq::image::testing
