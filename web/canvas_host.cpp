// The canvas front-end's frame boundary: input, pacing, drawing.
#include "web/canvas_host.hpp"

#include <emscripten.h>

#include <array>
#include <cmath>
#include <string>

#include "host/frame_changes.hpp"
#include "pc/machine.hpp"

namespace mq::web {
namespace {

// The page's side (web/front_end.js keeps the queue): one event per call
// into values[0..4] and its DOM key code, its kind returned (PageEvent's),
// 0 when the queue is empty. (JavaScript bodies: clang-format would break
// their syntax.)
// clang-format off
EM_JS(int, takePageEvent, (int* values, char* code, int codeSize), {
  const event = Module.mqTakeEvent();
  if (!event) return 0;
  for (let i = 0; i < 5; ++i) HEAP32[(values >> 2) + i] = event.values[i] | 0;
  stringToUTF8(event.code || "", code, codeSize);
  return event.kind;
});

// The whole frame's pixels, of which only the rectangle at (x, y) changed.
EM_JS(void, drawToCanvas, (const uint8_t* rgba, int width, int height, int x, int y, int w, int h), {
  Module.mqDraw(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height,
                x, y, w, h);
});

// The hold time the page set, in seconds after the first frame; negative for none.
EM_JS(double, pageHoldSeconds, (), {
  return typeof Module.mqHoldSeconds === "number" ? Module.mqHoldSeconds : -1;
});

// How far emulated time has come, for the page's measurements.
EM_JS(void, reportEmulated, (double seconds), { Module.mqEmulatedSeconds = seconds; });

EM_JS(void, reportHeld, (double seconds), { if (Module.mqHeld) Module.mqHeld(seconds); });

// Gives the browser its event loop back: until its next animation frame when
// milliseconds is negative, else for that long.
EM_ASYNC_JS(void, waitForBrowser, (double milliseconds), {
  await new Promise(function(resolve) {
    if (milliseconds < 0) requestAnimationFrame(function() { resolve(); });
    else setTimeout(resolve, milliseconds);
  });
});
// clang-format on

// A program that is never ahead of wall time still lets the page breathe:
// at most this long between two returns to the browser.
constexpr double kMaxBusyMs = 50;

// A held run looks at the page's hold this often.
constexpr double kHoldPollMs = 20;
constexpr double kNextAnimationFrame = -1;

constexpr size_t kRgbaBytes = 4;
constexpr uint8_t kOpaque = 255;

uint64_t wallNs() { return static_cast<uint64_t>(emscripten_get_now() * 1e6); }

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
      waitForBrowser(kHoldPollMs);
      takeEvents(machine);
    }
  }
  if (delayMs(machine) > 0 || emscripten_get_now() - lastYieldMs_ > kMaxBusyMs) {
    yieldToBrowser(machine);
  }
}

// A new picture is followed by the browser's next animation frame, which
// shows it. While the picture stands still, a timer to the moment wall time
// reaches emulated time is the whole wait: a page that asks for no animation
// frames costs the browser no frames (a third of the waiting title's cost).
void CanvasHost::yieldToBrowser(pc::Machine& machine) {
  const bool drew = draw(machine);
  reportEmulated(machine.clock().seconds());
  double waitMs = drew ? kNextAnimationFrame : delayMs(machine);
  do {
    waitForBrowser(waitMs);
    takeEvents(machine);
    waitMs = delayMs(machine);
  } while (waitMs > 0);
  lastYieldMs_ = emscripten_get_now();
}

double CanvasHost::delayMs(pc::Machine& machine) {
  return static_cast<double>(pacer_.delayNs(machine.clock().nowNs(), wallNs())) * 1e-6;
}

bool CanvasHost::holding(pc::Machine& machine) {
  const double hold = pageHoldSeconds();
  if (hold < 0) return false;
  const uint64_t holdNs = static_cast<uint64_t>(std::llround(hold * 1e9));
  return machine.clock().nowNs() >= firstFrameNs_ + holdNs;
}

void CanvasHost::takeEvents(pc::Machine& machine) {
  PageEvent event;
  std::array<char, 32> code{};
  while ((event.kind = takePageEvent(event.values.data(), code.data(),
                                     static_cast<int>(code.size()))) != 0) {
    event.code = code.data();
    input_.add(event);
  }
  input_.deliver(machine);
}

// The browser's costs are per frame handed over and per pixel changed: a
// picture is rendered only when it may have changed, and only the rectangle
// in which it did is converted and put on the canvas.
bool CanvasHost::draw(pc::Machine& machine) {
  if (rendered_ && host::stampOf(machine, blinkFrames_) == shownStamp_) return false;
  machine.render(frame_);
  rendered_ = true;
  blinkFrames_ = frame_.blinkFrames;
  shownStamp_ = host::stampOf(machine, blinkFrames_);
  const host::Rect changed = host::changedPixels(shown_, frame_);
  if (changed.width == 0 || changed.height == 0) return false;
  std::swap(shown_, frame_);
  const size_t width = static_cast<size_t>(shown_.width);
  rgba_.resize(width * static_cast<size_t>(shown_.height) * kRgbaBytes);
  for (int y = changed.y; y < changed.y + changed.height; ++y) {
    const size_t row = static_cast<size_t>(y) * width;
    const uint8_t* rgb = shown_.rgb.data() + (row + static_cast<size_t>(changed.x)) * 3;
    uint8_t* rgba = rgba_.data() + (row + static_cast<size_t>(changed.x)) * kRgbaBytes;
    for (int x = 0; x < changed.width; ++x, rgb += 3, rgba += kRgbaBytes) {
      rgba[0] = rgb[0];
      rgba[1] = rgb[1];
      rgba[2] = rgb[2];
      rgba[3] = kOpaque;
    }
  }
  drawToCanvas(rgba_.data(), shown_.width, shown_.height, changed.x, changed.y, changed.width,
               changed.height);
  return true;
}

}  // namespace mq::web
