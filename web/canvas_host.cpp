// The canvas front-end's frame boundary: input, pacing, drawing.
#include "web/canvas_host.hpp"

#include <emscripten.h>

#include <array>
#include <cmath>
#include <string>

#include "host/coordinate_mapping.hpp"
#include "pc/machine.hpp"
#include "pc/program_exit.hpp"
#include "web/dom_keys.hpp"

namespace mq::web {
namespace {

// The page's side (web/front_end.js keeps the queue): one event per call
// into values[0..4] and its DOM key code, 0 when the queue is empty.
// Kinds: 1 key (shift, ctrl, alt, num lock), 2 modifiers only (shift, ctrl,
// alt), 3 mouse move (x, y, canvas width, canvas height), 4 button (button,
// down), 5 stop. (JavaScript bodies: clang-format would break their syntax.)
// clang-format off
EM_JS(int, takePageEvent, (int* values, char* code, int codeSize), {
  const event = Module.mqTakeEvent();
  if (!event) return 0;
  for (let i = 0; i < 5; ++i) HEAP32[(values >> 2) + i] = event.values[i] | 0;
  stringToUTF8(event.code || "", code, codeSize);
  return event.kind;
});

EM_JS(void, drawToCanvas, (const uint8_t* rgba, int width, int height), {
  Module.mqDraw(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

// The hold time the page set, in seconds after the first frame; negative for none.
EM_JS(double, pageHoldSeconds, (), {
  return typeof Module.mqHoldSeconds === "number" ? Module.mqHoldSeconds : -1;
});

// How far emulated time has come, for the page's measurements.
EM_JS(void, reportEmulated, (double seconds), { Module.mqEmulatedSeconds = seconds; });

EM_JS(void, reportHeld, (double seconds), { if (Module.mqHeld) Module.mqHeld(seconds); });

EM_ASYNC_JS(void, waitForAnimationFrame, (), {
  await new Promise(function(resolve) { requestAnimationFrame(function() { resolve(); }); });
});
// clang-format on

enum EventKind { kNone = 0, kKey = 1, kModifiers = 2, kMouseMove = 3, kButton = 4, kStop = 5 };

// A program that is never ahead of wall time still lets the page breathe:
// at most this long between two returns to the browser.
constexpr double kMaxBusyMs = 50;

uint64_t wallNs() { return static_cast<uint64_t>(emscripten_get_now() * 1e6); }

void setModifiers(pc::Keyboard& keyboard, const std::array<int, 5>& v) {
  keyboard.setShift(v[0] != 0);
  keyboard.setCtrl(v[1] != 0);
  keyboard.setAlt(v[2] != 0);
}

}  // namespace

void CanvasHost::onFrame(pc::Machine& machine) {
  if (!started_) {
    started_ = true;
    firstFrameNs_ = machine.clock().nowNs();
    lastYieldMs_ = emscripten_get_now();
  }
  takeEvents(machine);
  if (holding(machine)) {
    draw(machine);
    reportHeld(static_cast<double>(machine.clock().nowNs() - firstFrameNs_) * 1e-9);
    while (holding(machine)) {
      waitForAnimationFrame();
      takeEvents(machine);
    }
  }
  if (pacer_.delayNs(machine.clock().nowNs(), wallNs()) > 0 ||
      emscripten_get_now() - lastYieldMs_ > kMaxBusyMs) {
    yieldToBrowser(machine);
  }
}

void CanvasHost::yieldToBrowser(pc::Machine& machine) {
  draw(machine);
  reportEmulated(machine.clock().seconds());
  do {
    waitForAnimationFrame();
    takeEvents(machine);
  } while (pacer_.delayNs(machine.clock().nowNs(), wallNs()) > 0);
  lastYieldMs_ = emscripten_get_now();
}

bool CanvasHost::holding(pc::Machine& machine) {
  const double hold = pageHoldSeconds();
  if (hold < 0) return false;
  const uint64_t holdNs = static_cast<uint64_t>(std::llround(hold * 1e9));
  return machine.clock().nowNs() >= firstFrameNs_ + holdNs;
}

void CanvasHost::takeEvents(pc::Machine& machine) {
  std::array<int, 5> v{};
  std::array<char, 32> code{};
  for (;;) {
    const int kind = takePageEvent(v.data(), code.data(), static_cast<int>(code.size()));
    switch (kind) {
      case kNone:
        return;
      case kKey:
        setModifiers(machine.keyboard(), v);
        if (auto key = translateDomKey(code.data(), v[3] != 0)) machine.keyboard().press(*key);
        break;
      case kModifiers:
        setModifiers(machine.keyboard(), v);
        break;
      case kMouseMove: {
        const pc::MouseDriver& mouse = machine.mouse();
        const host::Point p = host::driverPosition({v[0], v[1]}, host::Rect{0, 0, v[2], v[3]},
                                                   {mouse.rangeWidth(), mouse.rangeHeight()});
        machine.mouse().moveTo(p.x, p.y);
        break;
      }
      case kButton:
        machine.mouse().setButton(v[0], v[1] != 0);
        break;
      case kStop:
        throw pc::HostStop{};
      default:
        break;
    }
  }
}

void CanvasHost::draw(pc::Machine& machine) {
  machine.render(frame_);
  // An unchanged picture costs the browser nothing when it is not handed over.
  if (frame_.width == shown_.width && frame_.height == shown_.height && frame_.rgb == shown_.rgb) {
    return;
  }
  shown_ = frame_;
  const size_t pixels = static_cast<size_t>(frame_.width) * static_cast<size_t>(frame_.height);
  rgba_.resize(pixels * 4);
  for (size_t i = 0; i < pixels; ++i) {
    rgba_[i * 4] = frame_.rgb[i * 3];
    rgba_[i * 4 + 1] = frame_.rgb[i * 3 + 1];
    rgba_[i * 4 + 2] = frame_.rgb[i * 3 + 2];
    rgba_[i * 4 + 3] = 255;
  }
  drawToCanvas(rgba_.data(), frame_.width, frame_.height);
}

}  // namespace mq::web
