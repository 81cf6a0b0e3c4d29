// LineBas (module LINEBAS): one DrawPointHerc call per pixel. Its working
// values are the module's state for the run, set afresh by every call.
// Depends on draw/pixels.
#include "draw/linebas.hpp"

#include <cstdlib>

#include "draw/pixels.hpp"
#include "pc/run.hpp"

namespace mq::draw {
namespace {

struct LineBasState {
  int32_t diagonalX = 0;
  int32_t diagonalY = 0;
  int32_t straightX = 0;
  int32_t straightY = 0;
  int32_t straightIncrement = 0;
  int32_t diagonalIncrement = 0;
  int32_t error = 0;
  int32_t count = 0;
  int32_t x = 0;
  int32_t y = 0;
};

}  // namespace

void LineBas(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2, int16_t& colour) {
  pc::machine().chargeRoutineCall();
  LineBasState& s = pc::currentRun().state<LineBasState>();
  s.diagonalX = x2 < x1 ? -1 : 1;
  s.diagonalY = y2 < y1 ? -1 : 1;
  const int32_t adx = std::abs(int32_t{x2} - x1);
  const int32_t ady = std::abs(int32_t{y2} - y1);
  // Equal distances count as y-major, but the choice doesn't matter there: the error starts at
  // major and the diagonal increment is 0, so every step is diagonal.
  const bool yMajor = ady >= adx;
  s.straightX = yMajor ? 0 : s.diagonalX;
  s.straightY = yMajor ? s.diagonalY : 0;
  const int32_t major = yMajor ? ady : adx;
  const int32_t minor = yMajor ? adx : ady;
  s.straightIncrement = 2 * minor;
  s.diagonalIncrement = 2 * minor - 2 * major;
  // From (0, 0) to (4, 2) the error starts at 0 with increments 4 and -4, giving (0, 0), (1, 1),
  // (2, 1), (3, 2), (4, 2).
  s.error = 2 * minor - major;
  // Both ends count, so this is at least 1 and a line whose ends coincide plots one point.
  s.count = major + 1;
  s.x = x1;
  s.y = y1;
  for (;;) {
    DrawPointHerc(static_cast<int16_t>(s.x), static_cast<int16_t>(s.y), colour);
    // Tested between plotting and stepping, so the end point is drawn and the walk never passes
    // it.
    if (--s.count == 0) return;
    if (s.error < 0) {
      s.x += s.straightX;
      s.y += s.straightY;
      s.error += s.straightIncrement;
    } else {
      s.x += s.diagonalX;
      s.y += s.diagonalY;
      s.error += s.diagonalIncrement;
    }
  }
}

}  // namespace mq::draw
