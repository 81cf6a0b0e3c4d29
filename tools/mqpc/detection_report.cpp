// The detection table of mqpc: each profile asked as a detection routine
// would ask it, through the machine's interrupt and port calls.
#include "tools/mqpc/detection_report.hpp"

#include <cstdio>
#include <string>

#include "pc/machine.hpp"

namespace mqpc {
namespace {

using mq::pc::Machine;
using mq::pc::Profile;
using mq::pc::Regs;

constexpr int kRetraceReads = 0x8000;

// Masks to the low byte, so the text is three characters whatever the caller passes: 3D4h gives
// "D4h".
std::string hex2(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02Xh", value & 0xFF);
  return text;
}

// A BIOS that knows function 1Ah echoes 1Ah in AL; BL means something only after that test.
std::string displayCombination(Machine& pc) {
  Regs r;
  r.ax = 0x1A00;
  pc.int86(0x10, r);
  if (r.al() != 0x1A) return "not supported";
  return "BL=" + hex2(r.bl());
}

// BL=10h is both the subfunction and the marker: a BIOS with the call overwrites it with the
// memory size, so an unchanged 10h means nobody answered.
std::string egaInformation(Machine& pc) {
  Regs r;
  r.ax = 0x1200;
  r.bx = 0x0010;
  pc.int86(0x10, r);
  if (r.bl() == 0x10) return "no EGA BIOS";
  return "BH=" + hex2(r.bh()) + " BL=" + hex2(r.bl()) + " CL=" + hex2(r.cl());
}

std::string herculesDriver(Machine& pc) {
  Regs r;
  // DL goes in as FFh and counts as an answer only if the call changes it.
  r.ax = 0xEF00;
  r.dx = 0x00FF;
  pc.int86(0x10, r);
  return r.dl() == 0xFF ? "absent" : "DL=" + hex2(r.dl());
}

// Returns at the first read that differs from the first sample; a steady bit costs all
// kRetraceReads reads.
bool retraceToggles(Machine& pc) {
  const uint8_t first = pc.in(0x3BA) & 0x80;
  for (int i = 0; i < kRetraceReads; ++i) {
    if ((pc.in(0x3BA) & 0x80) != first) return true;
  }
  return false;
}

}  // namespace

void printDetectionReport(std::ostream& out) {
  char line[160];
  std::snprintf(line, sizeof line, "%-18s %-14s %-26s %-10s %-5s %s\n", "adapter", "1A00h",
                "12h/10h", "EFh", "CRTC", "3BAh bit 7");
  out << line;
  for (const std::string& name : Profile::names()) {
    // A new machine per profile, so no register or memory state carries over between rows.
    Machine pc{Profile::named(name)};
    const std::string dcc = displayCombination(pc);
    const std::string ega = egaInformation(pc);
    const std::string herc = herculesDriver(pc);
    const std::string crtc = hex2(pc.peek(Machine::physical(mq::pc::kBiosDataSegment, 0x63)));
    const char* toggles = retraceToggles(pc) ? "toggles" : "steady";
    // The widths repeat those of the heading above; change both together or the columns drift
    // apart.
    std::snprintf(line, sizeof line, "%-18s %-14s %-26s %-10s %-5s %s\n", name.c_str(), dcc.c_str(),
                  ega.c_str(), herc.c_str(), crtc.c_str(), toggles);
    out << line;
  }
}

}  // namespace mqpc
