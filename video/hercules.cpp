// SetHercGraphics: the Hercules card's 720x348 graphics mode, set through
// its configuration, mode control and CRTC ports, with page 0 cleared while
// the video is off.
#include "video/adapter.hpp"
#include "video/low_level_state.hpp"

namespace mq::video {
namespace {

constexpr uint16_t kHercCrtcIndexPort = 0x3B4;
constexpr uint16_t kHercCrtcDataPort = 0x3B5;
constexpr uint16_t kHercModePort = 0x3B8;
constexpr uint16_t kHercConfigPort = 0x3BF;

constexpr uint8_t kConfigGraphicsAllowed = 0x01;  // second page not mapped
constexpr uint8_t kModeGraphicsVideoOff = 0x02;   // page 0
constexpr uint8_t kModeGraphicsVideoOn = 0x0A;    // page 0
constexpr uint16_t kHercPageBytes = 0x8000;

}  // namespace

void SetHercGraphics() {
  pc::machine().chargeRoutineCall();
  pc::Machine& m = pc::machine();
  m.out(kHercConfigPort, kConfigGraphicsAllowed);
  m.out(kHercModePort, kModeGraphicsVideoOff);
  for (uint8_t index = 0; index < HercCrtcTable.size(); ++index) {
    m.out(kHercCrtcIndexPort, index);
    m.out(kHercCrtcDataPort, HercCrtcTable[index]);
  }
  for (uint16_t offset = 0; offset < kHercPageBytes; ++offset)
    m.write(lowLevel().BaseSegHerc, offset, 0);
  m.out(kHercModePort, kModeGraphicsVideoOn);
}

}  // namespace mq::video
