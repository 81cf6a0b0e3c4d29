// DISPLPCX and the decoders: the name rule, the run-length coding across
// data lines, planes and buffer refills, the layouts of the four adapters,
// the rows a header asks for, and pictures that ask for more than the page
// holds or end early. Every path closes the file.
#include "image/displpcx.hpp"

#include <gtest/gtest.h>

#include <random>

#include "image/pcxfile.hpp"
#include "pc/video/card.hpp"
#include "pcx_fixture.hpp"
#include "video/palette.hpp"

namespace mq::image {
namespace {

using testing::Bytes;
using testing::fillRun;
using testing::literalRun;
using testing::PcxHeader;

constexpr uint16_t kPage0 = 0xA000;
constexpr uint16_t kPage1 = 0xA800;

PcxHeader onePlane(uint16_t bytesPerLine, uint16_t rows) {
  PcxHeader h;
  h.planes = 1;
  h.bytesPerLine = bytesPerLine;
  h.ymax = static_cast<uint16_t>(rows - 1);
  return h;
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class DisplayPcxTest : public testing::PcxTest {
 protected:
  void SetUp() override {
    setScreen(5, 0x10);
    fillPlanes({0x5A, 0x5A, 0x5A, 0x5A});
  }
  void show(const PcxHeader& h, const Bytes& data, int16_t page = 0) {
    writePcx("T.PCX", h, data);
    DisplayPcx("T.PCX", page);
  }
  Bytes planeBytes(int plane, uint16_t segment, uint16_t offset, size_t n) {
    Bytes out;
    for (size_t i = 0; i < n; ++i)
      out.push_back(planeByte(plane, segment, static_cast<uint16_t>(offset + i)));
    return out;
  }
};

TEST_F(DisplayPcxTest, NameWithoutAFullStopGetsPcxAppended) {
  writePcx("MOUNTAIN.PCX", onePlane(1, 1), {0x11});
  std::string name = "MOUNTAIN";
  DisplayPcx(name, 0);
  EXPECT_EQ(name, "MOUNTAIN.PCX");
  EXPECT_EQ(planeByte(0, kPage0, 0), 0x11);
}

TEST_F(DisplayPcxTest, NamesWithAFullStopAreOpenedUnchanged) {
  writePcx("PIC.XYZ", onePlane(1, 1), {0x22});
  std::string name = "PIC.XYZ";
  DisplayPcx(name, 0);
  EXPECT_EQ(name, "PIC.XYZ");
  EXPECT_EQ(planeByte(0, kPage0, 0), 0x22);

  // A full stop in a folder's name counts as well.
  folder->addFolder("PICS.DIR");
  writePcx("PICS.DIR/PIC", onePlane(1, 1), {0x33});
  name = "PICS.DIR\\PIC";
  DisplayPcx(name, 0);
  EXPECT_EQ(name, "PICS.DIR\\PIC");
  EXPECT_EQ(planeByte(0, kPage0, 0), 0x33);
  name = "..\\PIC";
  DisplayPcx(name, 0);
  EXPECT_EQ(name, "..\\PIC");
}

TEST_F(DisplayPcxTest, RunCodesAndRunsAcrossDataLines) {
  // Row 0: a run of five, C0h as a pixel byte, C1h 00h as one zero, then a
  // run of three that ends on row 1.
  const Bytes data = {0xC5, 0x33, 0xC0, 0xC1, 0x00, 0xC3, 0xAA, 1, 2, 3, 4, 5, 6};
  show(onePlane(8, 2), data);
  EXPECT_EQ(planeBytes(0, kPage0, 0, 8), (Bytes{0x33, 0x33, 0x33, 0x33, 0x33, 0xC0, 0x00, 0xAA}));
  EXPECT_EQ(planeBytes(0, kPage0, 80, 8), (Bytes{0xAA, 0xAA, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(planeByte(0, kPage0, 8), 0x5A);
  EXPECT_EQ(planeByte(1, kPage0, 0), 0x5A);
}

TEST_F(DisplayPcxTest, RunsCrossPlanesAndRows) {
  PcxHeader h;
  h.bytesPerLine = 2;
  h.ymax = 1;
  // Planes 0 and 1 and half of plane 2 from one run; row 1 from another
  // that starts in plane 3 of row 0.
  const Bytes data = {0xC5, 0x11, 0xCB, 0x22};
  show(h, data);
  EXPECT_EQ(planeBytes(0, kPage0, 0, 3), (Bytes{0x11, 0x11, 0x5A}));
  EXPECT_EQ(planeBytes(1, kPage0, 0, 2), (Bytes{0x11, 0x11}));
  EXPECT_EQ(planeBytes(2, kPage0, 0, 2), (Bytes{0x11, 0x22}));
  EXPECT_EQ(planeBytes(3, kPage0, 0, 2), (Bytes{0x22, 0x22}));
  for (int p = 0; p < 4; ++p) EXPECT_EQ(planeBytes(p, kPage0, 80, 2), (Bytes{0x22, 0x22})) << p;
}

TEST_F(DisplayPcxTest, FullPictureOnPageOneFillsA800PlaneByPlane) {
  PcxHeader h;
  Bytes data;
  for (int row = 0; row < 350; ++row) {
    for (int p = 0; p < 4; ++p) {
      const Bytes line = concat({fillRun(static_cast<uint8_t>(0x10 * p + row % 16), 79),
                                 literalRun({static_cast<uint8_t>(row & 0xFF)})});
      data.insert(data.end(), line.begin(), line.end());
    }
  }
  show(h, data, 1);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(planeByte(p, kPage1, 0), 0x10 * p) << p;
    EXPECT_EQ(planeByte(p, kPage1, 349 * 80), 0x10 * p + 349 % 16) << p;
    EXPECT_EQ(planeByte(p, kPage1, 349 * 80 + 79), 349 & 0xFF) << p;
    EXPECT_EQ(planeByte(p, kPage1, 350 * 80), 0x5A) << p;
    EXPECT_EQ(planeByte(p, kPage0, 0), 0x5A) << p;
  }
}

TEST_F(DisplayPcxTest, YminTenYmaxNineteenWritesTenRowsFromTheTop) {
  PcxHeader h = onePlane(1, 1);
  h.ymin = 10;
  h.ymax = 19;
  Bytes data;
  for (int row = 0; row < 20; ++row) data.push_back(static_cast<uint8_t>(row + 1));
  show(h, data);
  for (int row = 0; row < 10; ++row)
    EXPECT_EQ(planeByte(0, kPage0, static_cast<uint16_t>(row * 80)), row + 1);
  EXPECT_EQ(planeByte(0, kPage0, 10 * 80), 0x5A);
}

TEST_F(DisplayPcxTest, OnePlanePictureTouchesPlaneZeroOnly) {
  show(onePlane(80, 350), fillRun(0x0F, 80 * 350));
  EXPECT_EQ(planeByte(0, kPage0, 0), 0x0F);
  EXPECT_EQ(planeByte(0, kPage0, 349 * 80 + 79), 0x0F);
  for (int p = 1; p < 4; ++p) {
    EXPECT_EQ(planeByte(p, kPage0, 0), 0x5A);
    EXPECT_EQ(planeByte(p, kPage0, 349 * 80 + 79), 0x5A);
  }
}

// The code of a run and its value byte on both sides of a refill: the last
// byte of a full buffer carried to the front, or a buffer used up exactly.
struct RefillCase {
  int literalsBefore;
};
class RefillTest : public DisplayPcxTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillTest, RunCodeAndValueStayTogether) {
  const int before = GetParam().literalsBefore;
  Bytes data;
  for (int i = 0; i < before; ++i) data.push_back(static_cast<uint8_t>(i % 0xC0));
  data.push_back(0xC5);
  data.push_back(0x77);
  for (int i = 0; i < 600; ++i) data.push_back(static_cast<uint8_t>((i * 7) % 0xC0));
  const int total = before + 5 + 600;
  show(onePlane(80, static_cast<uint16_t>((total + 79) / 80)), data);
  auto expected = [&](int i) -> int {
    if (i < before) return i % 0xC0;
    if (i < before + 5) return 0x77;
    return ((i - before - 5) * 7) % 0xC0;
  };
  for (int i = 0; i < total; ++i) {
    ASSERT_EQ(planeByte(0, kPage0, static_cast<uint16_t>(i)), expected(i)) << "byte " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Buffer, RefillTest,
                         ::testing::Values(RefillCase{512},  // code is the 513th byte
                                           RefillCase{511},  // run ends the buffer
                                           RefillCase{512 + 511}, RefillCase{1024}));

TEST_F(DisplayPcxTest, WideLinesAreCutAtTheRowAndTheRowsStayInPlace) {
  // 100 bytes a line: the first 80 of each row are shown, the other 20 dropped.
  Bytes data;
  for (int row = 0; row < 3; ++row) {
    const Bytes line = concat({fillRun(static_cast<uint8_t>(row + 1), 80), fillRun(0xEE, 20)});
    data.insert(data.end(), line.begin(), line.end());
  }
  show(onePlane(100, 3), data);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(planeByte(0, kPage0, static_cast<uint16_t>(row * 80)), row + 1);
    EXPECT_EQ(planeByte(0, kPage0, static_cast<uint16_t>(row * 80 + 79)), row + 1);
  }
  EXPECT_EQ(planeByte(0, kPage0, 3 * 80), 0x5A);
}

TEST_F(DisplayPcxTest, RowsPastTheScreenStayOutOfTheNextPage) {
  // 600 rows on page 0 of the 350-line screen: page 1 and the gap keep their bytes.
  show(onePlane(80, 600), fillRun(0x0F, 80 * 600));
  EXPECT_EQ(planeByte(0, kPage0, 349 * 80 + 79), 0x0F);
  EXPECT_EQ(planeByte(0, kPage0, 350 * 80), 0x5A);
  EXPECT_EQ(planeByte(0, kPage1, 0), 0x5A);
  // On page 1 nothing wraps around to page 0 or runs past the window.
  show(onePlane(80, 600), fillRun(0x0E, 80 * 600), 1);
  EXPECT_EQ(planeByte(0, kPage1, 349 * 80 + 79), 0x0E);
  EXPECT_EQ(planeByte(0, kPage1, 350 * 80), 0x5A);
  EXPECT_EQ(planeByte(0, kPage0, 0), 0x0F);
}

TEST_F(DisplayPcxTest, TruncatedPictureShowsWhatItHoldsAndClosesTheFile) {
  const uint16_t handle = nextHandle();
  show(onePlane(80, 350), fillRun(0x0C, 80 * 5 + 40));
  EXPECT_EQ(planeByte(0, kPage0, 5 * 80 + 39), 0x0C);
  EXPECT_EQ(planeByte(0, kPage0, 5 * 80 + 40), 0x5A);
  EXPECT_EQ(planeByte(0, kPage0, 6 * 80), 0x5A);
  // A run code as the file's last byte has no value to repeat.
  show(onePlane(80, 350), {0x01, 0xC5});
  EXPECT_EQ(planeByte(0, kPage0, 1), 0x0C);
  EXPECT_EQ(nextHandle(), handle);
}

TEST_F(DisplayPcxTest, UnusableFilesDrawNothingAndLeaveTheModeAndFilesAlone) {
  const uint16_t handle = nextHandle();
  PcxHeader notEncoded = onePlane(1, 1);
  notEncoded.encoding = 0;
  writePcx("A.PCX", notEncoded, {0x11});
  writeFile("B.PCX", Bytes(100, 1));  // shorter than a header
  PcxHeader noPalette;
  noPalette.horizontalResolution = 320;
  noPalette.verticalResolution = 200;
  noPalette.bitsPerPixel = 8;
  noPalette.planes = 1;
  noPalette.bytesPerLine = 320;
  writePcx("C.PCX", noPalette, {0x11, 0x12});
  writeFile("E.PCX", {});
  video::VideoData[31] = 8;
  for (const char* name : {"A.PCX", "B.PCX", "C.PCX", "E.PCX", "MISSING.PCX", ""}) {
    DisplayPcx(name, 0);
    EXPECT_EQ(planeByte(0, kPage0, 0), 0x5A) << name;
    EXPECT_EQ(machine.read(0x40, 0x49), 0x10) << name;
  }
  EXPECT_EQ(nextHandle(), handle);
}

// All of video memory: the planes, the 256-colour memory and the CGA/text
// memory.
struct VideoMemory {
  std::vector<uint32_t> planar;
  std::vector<uint8_t> linear, colour;
};

// The bytes a picture may write on its page in the mode it was shown in:
// the planes' rows, the 256-colour rows, or the CGA's two banks.
struct PageBounds {
  enum class Memory { Planar, Linear, Colour } memory = Memory::Planar;
  uint32_t start = 0, bytes = 0, bankStep = 0, banks = 1;
  bool holds(Memory m, uint32_t offset) const {
    if (m != memory) return false;
    for (uint32_t b = 0; b < banks; ++b) {
      const uint32_t first = start + b * bankStep;
      if (offset >= first && offset < first + bytes) return true;
    }
    return false;
  }
};

// A Hercules picture's page 1 lies at B800h, where a colour card has its
// text memory; its page 0 lies in none of the colour card's memories.
PageBounds pageIn(uint8_t mode, int16_t page, bool hercules) {
  using M = PageBounds::Memory;
  constexpr uint32_t kNowhere = 0x10000;
  if (hercules) return {M::Colour, page == 1 ? 0 : kNowhere, 87u * 90u, 0x2000, 4};
  switch (mode) {
    case 0x04:
    case 0x06:
      return {M::Colour, page * 0x4000u, 100u * 80u, 0x2000, 2};
    case 0x13:
      return {M::Linear, page * 0x8000u, 200u * 320u};
    case 0x11:
    case 0x12:
      return {M::Planar, page * 0x8000u, 480u * 80u};
    default:
      return {M::Planar, page * 0x8000u, 350u * 80u};
  }
}

class GarbageTest : public DisplayPcxTest {
 protected:
  void fill(uint32_t seed) {
    auto& card = machine.video().impl();
    std::mt19937 random(seed);
    for (uint32_t o = 0; o < 0x10000; ++o)
      card.planar.setCell(static_cast<uint16_t>(o), static_cast<uint32_t>(random()));
    for (uint32_t o = 0; o < card.linearRam.size(); ++o)
      card.linearRam.write(o, static_cast<uint8_t>(random()));
    for (uint32_t o = 0; o < card.colourRam.size(); ++o)
      card.colourRam.write(o, static_cast<uint8_t>(random()));
  }
  VideoMemory memory() {
    const auto& card = machine.video().impl();
    VideoMemory m;
    for (uint32_t o = 0; o < 0x10000; ++o)
      m.planar.push_back(card.planar.cell(static_cast<uint16_t>(o)));
    m.linear.assign(card.linearRam.data(), card.linearRam.data() + card.linearRam.size());
    m.colour.assign(card.colourRam.data(), card.colourRam.data() + card.colourRam.size());
    return m;
  }
  uint8_t biosMode() { return machine.read(0x40, 0x49); }
  // The offsets outside the page where `shown` differs from `expected`.
  static std::vector<std::string> strayWrites(const VideoMemory& shown, const VideoMemory& expected,
                                              const PageBounds& page) {
    using M = PageBounds::Memory;
    std::vector<std::string> stray;
    auto compare = [&](M kind, const char* name, auto& a, auto& b) {
      for (uint32_t o = 0; o < a.size(); ++o) {
        if (a[o] != b[o] && !page.holds(kind, o) && stray.size() < 5)
          stray.push_back(std::string(name) + " " + std::to_string(o));
      }
    };
    compare(M::Planar, "planes", shown.planar, expected.planar);
    compare(M::Linear, "256-colour memory", shown.linear, expected.linear);
    compare(M::Colour, "CGA memory", shown.colour, expected.colour);
    return stray;
  }
};

// Random headers and data for every screen a header can name: nothing is
// written outside the page, in any of the card's memories, but what the
// mode change for the picture clears; and the file is closed.
TEST_F(GarbageTest, GarbageOfEveryDisplayCodeStaysInItsPageAndClosesTheFile) {
  const uint16_t handle = nextHandle();
  std::mt19937 random(8);
  const std::pair<uint16_t, uint16_t> screens[] = {{640, 350}, {640, 480}, {640, 200},
                                                   {320, 200}, {720, 348}, {100, 100}};
  for (auto [width, height] : screens) {
    for (int trial = 0; trial < 8; ++trial) {
      // Random headers, then pictures that ask for more rows than the page
      // holds, in long runs that reach its end.
      const bool toTheEnd = trial >= 4;
      PcxHeader h;
      h.horizontalResolution = width;
      h.verticalResolution = height;
      h.bitsPerPixel = static_cast<uint8_t>(random() % 3 == 0 ? 8 : random() % 9);
      h.planes = static_cast<uint8_t>(toTheEnd ? 4 : random() % 6);
      h.bytesPerLine = static_cast<uint16_t>(toTheEnd            ? 78 + random() % 5
                                             : random() % 3 == 0 ? random()
                                                                 : random() % 400);
      h.ymin = static_cast<uint16_t>(toTheEnd ? 0 : random());
      h.ymax = static_cast<uint16_t>(toTheEnd ? 700 : random());
      Bytes data(toTheEnd ? 8000 : random() % 8000);
      for (size_t i = 0; i < data.size(); ++i)
        data[i] = toTheEnd && i % 2 == 0 ? 0xFF : static_cast<uint8_t>(random());
      const bool vgaScreen = trial / 2 % 2 == 1;
      const auto page = static_cast<int16_t>(trial % 2);
      const uint8_t before = vgaScreen ? 0x12 : 0x10;
      setScreen(vgaScreen ? 8 : 5, before);
      fill(static_cast<uint32_t>(trial));
      show(h, data, page);
      const uint8_t after = biosMode();
      const VideoMemory shown = memory();
      // What the memory holds without the picture: the fill, then the
      // mode change the picture asked for.
      setScreen(vgaScreen ? 8 : 5, before);
      fill(static_cast<uint32_t>(trial));
      if (after != before) setMode(after);
      const std::vector<std::string> stray =
          strayWrites(shown, memory(), pageIn(after, page, width == 720));
      EXPECT_TRUE(stray.empty()) << width << " x " << height << " trial " << trial << " mode "
                                 << int{after} << " page " << page << ": " << stray[0];
    }
  }
  EXPECT_EQ(nextHandle(), handle);
}

TEST_F(DisplayPcxTest, EgaPictureOnAVgaScreenSetsTheEgaMode) {
  setScreen(8, 0x12);
  show(onePlane(1, 1), {0x44});
  EXPECT_EQ(machine.read(0x40, 0x49), 0x10);
  EXPECT_EQ(planeByte(0, kPage0, 0), 0x44);
}

TEST_F(DisplayPcxTest, VgaPictureOnItsScreenWritesAll480Rows) {
  setScreen(8, 0x12);
  PcxHeader h = onePlane(80, 480);
  h.verticalResolution = 480;
  show(h, fillRun(0x0F, 80 * 480));
  EXPECT_EQ(machine.read(0x40, 0x49), 0x12);
  EXPECT_EQ(planeByte(0, kPage0, 479 * 80 + 79), 0x0F);
}

TEST_F(DisplayPcxTest, TwoHundredFiftySixColoursOnAVgaScreen) {
  setScreen(8, 0x12);
  PcxHeader h;
  h.horizontalResolution = 320;
  h.verticalResolution = 200;
  h.bitsPerPixel = 8;
  h.planes = 1;
  h.bytesPerLine = 320;
  h.ymax = 199;
  Bytes data;
  for (int row = 0; row < 200; ++row) {
    const Bytes line = concat({fillRun(static_cast<uint8_t>(row), 319), literalRun({0xFE})});
    data.insert(data.end(), line.begin(), line.end());
  }
  Bytes palette(769, 0);
  palette[0] = 0x0C;
  palette[1 + 7 * 3] = 252;
  writePcx("T.PCX", h, data, palette);
  DisplayPcx("T.PCX", 0);
  EXPECT_EQ(machine.read(0x40, 0x49), 0x13);
  EXPECT_EQ(machine.read(kPage0, 0), 0);
  EXPECT_EQ(machine.read(kPage0, 320 + 5), 1);
  EXPECT_EQ(machine.read(kPage0, 199 * 320 + 318), 199);
  EXPECT_EQ(machine.read(kPage0, 199 * 320 + 319), 0xFE);
  int16_t red = 0, green = 0, blue = 0;
  video::GetDacVE(7, red, green, blue);
  EXPECT_EQ(red, 63);
}

class CgaPcxTest : public testing::PcxTest {
 protected:
  CgaPcxTest() : PcxTest("cga") {}
};

TEST_F(CgaPcxTest, RowsAlternateBetweenTheTwoBanks) {
  video::VideoData[31] = 4;
  PcxHeader h;
  h.horizontalResolution = 320;
  h.verticalResolution = 200;
  h.bitsPerPixel = 2;
  h.planes = 1;
  h.ymax = 199;
  Bytes data;
  for (int row = 0; row < 200; ++row) {
    const Bytes line = fillRun(static_cast<uint8_t>(row), 80);
    data.insert(data.end(), line.begin(), line.end());
  }
  writePcx("T.PCX", h, data);
  DisplayPcx("T.PCX", 0);
  EXPECT_EQ(machine.read(0x40, 0x49), 0x04);
  EXPECT_EQ(machine.read(0xB800, 0x0000), 0);
  EXPECT_EQ(machine.read(0xB800, 0x2000), 1);
  EXPECT_EQ(machine.read(0xB800, 0x0050), 2);
  EXPECT_EQ(machine.read(0xB800, 0x2000 + 99 * 80 + 79), 199);
}

class HercPcxTest : public testing::PcxTest {
 protected:
  HercPcxTest() : PcxTest("hercules") {}
};

TEST_F(HercPcxTest, RowYLiesInBankYAndThree) {
  video::VideoData[31] = 2;
  PcxHeader h;
  h.horizontalResolution = 720;
  h.verticalResolution = 348;
  h.planes = 1;
  h.bytesPerLine = 90;
  h.ymax = 347;
  Bytes data;
  for (int row = 0; row < 348; ++row) {
    const Bytes line = fillRun(static_cast<uint8_t>(row), 90);
    data.insert(data.end(), line.begin(), line.end());
  }
  writePcx("T.PCX", h, data);
  DisplayPcx("T.PCX", 0);
  for (int row : {0, 1, 2, 3, 4, 347}) {
    const auto offset = static_cast<uint16_t>((row & 3) * 0x2000 + (row >> 2) * 90);
    EXPECT_EQ(machine.read(0xB000, offset), row & 0xFF) << row;
    EXPECT_EQ(machine.read(0xB000, static_cast<uint16_t>(offset + 89)), row & 0xFF) << row;
  }
}

TEST_F(DisplayPcxTest, FileSizeOfFilesAndOfNamesThatMatchNothing) {
  writeFile("TEN.BIN", Bytes(10, 0));
  writeFile("EMPTY.BIN", {});
  EXPECT_EQ(FileSize("TEN.BIN"), 10);
  EXPECT_EQ(FileSize("ten.bin"), 10);
  EXPECT_EQ(FileSize("EMPTY.BIN"), 0);
  EXPECT_EQ(FileSize("MISSING.BIN"), -1);
  EXPECT_EQ(FileSize(""), -1);
  EXPECT_EQ(FileSize(std::string(65, 'A')), -1);
}

}  // namespace
}  // namespace mq::image
