// The SDL2 window: events in, pictures out, and the pacing sleep.
#define SDL_MAIN_HANDLED
#include "host/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <thread>

#include "host/coordinate_mapping.hpp"
#include "host/key_mapping.hpp"
#include "host/png_writer.hpp"
#include "pc/machine.hpp"
#include "pc/program_exit.hpp"

namespace mq::host {
namespace {

constexpr Size kDefaultWindow{960, 720};
constexpr Size kScaleUnit{640, 480};
// In turbo the machine may pass thousands of frames a second; the window
// looks at events and shows a picture at the monitor's rate of wall time.
constexpr uint64_t kFrameNs = 1'000'000'000ULL / 70;
// The longest single sleep, so that a long emulated wait keeps the window alive.
constexpr uint64_t kMaxSleepNs = 20'000'000;

int mouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

std::filesystem::path freeScreenshotName(const std::string& stem) {
  for (int n = 1;; ++n) {
    std::filesystem::path candidate =
        std::filesystem::current_path() / (stem + "-" + std::to_string(n) + ".png");
    std::error_code ec;
    if (!std::filesystem::exists(candidate, ec)) return candidate;
  }
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error) {
  SDL_SetMainReady();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const Size size = settings.scale > 0 ? Size{kScaleUnit.width * settings.scale,
                                              kScaleUnit.height * settings.scale}
                                       : kDefaultWindow;
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       size.width, size.height, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (renderer == nullptr) {
    error = SDL_GetError();
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(settings, window, renderer));
}

Window::Window(const WindowSettings& settings, SDL_Window* window, SDL_Renderer* renderer)
    : settings_(settings), window_(window), renderer_(renderer) {
  // Only the emulated driver's pointer shows over the picture.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StopTextInput();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, settings_.scale > 0 ? "nearest" : "linear");
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

Window::~Window() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint64_t Window::wallNs() const {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(WallClock::now() - started_).count());
}

void Window::onFrame(pc::Machine& machine) {
  if (settings_.turbo) {
    const uint64_t now = wallNs();
    if (now - lastShownNs_ < kFrameNs) return;
    lastShownNs_ = now;
  }
  handleEvents(machine);
  show(machine);
  if (!settings_.turbo) pace(machine);
}

void Window::pace(pc::Machine& machine) {
  for (;;) {
    const uint64_t delay = pacer_.delayNs(machine.clock().nowNs(), wallNs());
    if (delay == 0) return;
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(delay, kMaxSleepNs)));
    handleEvents(machine);
  }
}

void Window::handleEvents(pc::Machine& machine) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handleEvent(event, machine);
}

void Window::handleEvent(const SDL_Event& event, pc::Machine& machine) {
  switch (event.type) {
    case SDL_QUIT:
      throw pc::HostStop{};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key, machine);
      break;
    case SDL_MOUSEMOTION:
      moveMouse(event.motion.x, event.motion.y, machine);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const int button = mouseButton(event.button.button); button >= 0) {
        moveMouse(event.button.x, event.button.y, machine);
        machine.mouse().setButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys released elsewhere (Alt after Alt+Tab) must not stay held here.
        machine.keyboard().setAlt(false);
        machine.keyboard().setShift(false);
        machine.keyboard().setCtrl(false);
      }
      redraw_ = true;
      break;
    default:
      break;
  }
}

void Window::handleKey(const SDL_KeyboardEvent& key, pc::Machine& machine) {
  const SDL_Keycode code = key.keysym.sym;
  const Uint16 mod = key.keysym.mod;
  const pc::KeyModifiers flags = translateModifiers(mod);
  pc::Keyboard& keyboard = machine.keyboard();
  keyboard.setShift(flags.shift);
  keyboard.setCtrl(flags.ctrl);
  keyboard.setAlt(flags.alt);
  if (key.type != SDL_KEYDOWN) return;
  if (isQuitKey(code, mod)) throw pc::HostStop{};
  if (isScreenshotKey(code)) {
    if (key.repeat == 0) saveScreenshot(machine);
    return;
  }
  if (const auto pcKey = translateKey(code, mod)) keyboard.press(*pcKey);
}

void Window::moveMouse(int x, int y, pc::Machine& machine) {
  if (frame_.width == 0) return;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const pc::MouseDriver& mouse = machine.mouse();
  const Point p = driverPosition({x, y}, {width, height}, {frame_.width, frame_.height},
                                 {mouse.rangeWidth(), mouse.rangeHeight()}, settings_.scale > 0);
  machine.mouse().moveTo(p.x, p.y);
}

void Window::show(pc::Machine& machine) {
  machine.render(frame_);
  if (!redraw_ && frame_.width == shown_.width && frame_.height == shown_.height &&
      frame_.rgb == shown_.rgb) {
    return;
  }
  if (texture_ == nullptr || frame_.width != shown_.width || frame_.height != shown_.height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                 frame_.width, frame_.height);
    fitWindowToFrame();
  }
  shown_ = frame_;
  if (texture_ != nullptr)
    SDL_UpdateTexture(texture_, nullptr, shown_.rgb.data(), shown_.width * 3);
  present();
  redraw_ = false;
}

void Window::present() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Rect r = pictureRect({width, height}, {shown_.width, shown_.height}, settings_.scale > 0);
  const SDL_Rect target{r.x, r.y, r.width, r.height};
  SDL_RenderClear(renderer_);
  if (texture_ != nullptr) SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

// With whole-number scaling a frame wider than the window's 4:3 picture
// (720 x 348 at scale 1) would be cut: the window grows to hold it.
void Window::fitWindowToFrame() {
  if (settings_.scale == 0) return;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const Rect monitor = monitorRect({width, height});
  if (frame_.width <= monitor.width && frame_.height <= monitor.height) return;
  const int needWidth = std::max(frame_.width, (frame_.height * 4 + 2) / 3);
  SDL_SetWindowSize(window_, std::max(width, needWidth), std::max(height, (needWidth * 3 + 3) / 4));
}

void Window::saveScreenshot(pc::Machine& machine) {
  machine.render(frame_);
  const std::filesystem::path file = freeScreenshotName(settings_.screenshotName);
  try {
    writePng(frame_, file);
    std::cerr << settings_.screenshotName << ": screenshot saved to " << file.string() << "\n";
  } catch (const PngError& e) {
    std::cerr << settings_.screenshotName << ": " << e.what() << "\n";
  }
}

}  // namespace mq::host
