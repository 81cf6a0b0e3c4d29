// ports: programs the EGA/VGA graphics controller through the machine's
// ports, as the toolkit's own low-level routines do: the map mask selects
// planes, set/reset writes a colour into every plane at once, the bit mask
// keeps pixels, and the XOR function with the latches inverts a band.
// Every register is put back to its resting state at the end. Any key ends.
#include <cstdint>
#include <mq/host/program_runner.hpp>
#include <mq/toolkit.hpp>

using namespace mq;

namespace {

// Sequencer and graphics controller index and data ports, and registers.
constexpr uint16_t kSequencerIndex = 0x3C4;
constexpr uint8_t kMapMask = 2;
constexpr uint16_t kControllerIndex = 0x3CE;
constexpr uint8_t kSetReset = 0, kEnableSetReset = 1, kFunction = 3, kBitMask = 8;
constexpr uint8_t kXorFunction = 0x18;
constexpr uint16_t kScreenSegment = 0xA000;
constexpr int kBytesPerRow = 80;

// One 16-bit OUT writes an index and its register at once.
void setRegister(uint16_t port, uint8_t index, uint8_t value) {
  pc::machine().outw(port, static_cast<uint16_t>(value << 8 | index));
}

void fillRows(int top, int bottom, uint8_t value) {
  pc::Machine& pc = pc::machine();
  for (int y = top; y <= bottom; ++y) {
    for (int column = 0; column < kBytesPerRow; ++column) {
      const auto offset = static_cast<uint16_t>(y * kBytesPerRow + column);
      pc.read(kScreenSegment, offset);  // loads the latches
      pc.write(kScreenSegment, offset, value);
    }
  }
}

void program() {
  video::VideoData[video::kSlotDisplayCode] = video::kDisplayEga640;
  video::SetVideo();

  // Blue, green and red bands: one plane each through the map mask.
  const uint8_t planes[] = {1, 2, 4};
  for (int band = 0; band < 3; ++band) {
    setRegister(kSequencerIndex, kMapMask, planes[band]);
    fillRows(20 + band * 60, 70 + band * 60, 0xFF);
  }
  setRegister(kSequencerIndex, kMapMask, 0x0F);

  // Set/reset writes colour 14 into all planes; the bit mask keeps every
  // other pixel of what the latches hold.
  setRegister(kControllerIndex, kEnableSetReset, 0x0F);
  setRegister(kControllerIndex, kSetReset, 14);
  setRegister(kControllerIndex, kBitMask, 0xAA);
  fillRows(220, 260, 0xFF);

  // XOR with the latches inverts whatever is there.
  setRegister(kControllerIndex, kEnableSetReset, 0);
  setRegister(kControllerIndex, kBitMask, 0xFF);
  setRegister(kControllerIndex, kFunction, kXorFunction);
  fillRows(40, 240, 0x0F);

  video::ResetControllerVE();
  text::GPrint0VE(25, 1, "The controller is back at rest: map mask 0Fh, replace, bit mask FFh",
                  0x000F);
  while (basic::Inkey().empty()) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  return host::runProgram(argc, argv, {"ports", "1.0", "The graphics controller, port by port."},
                          program);
}
