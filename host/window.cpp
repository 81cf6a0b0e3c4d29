// The SDL2 window: events in, pictures out, and the pacing sleep.
#define SDL_MAIN_HANDLED
#include "host/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <thread>
#include <utility>

#include "host/coordinate_mapping.hpp"
#include "host/frame_changes.hpp"
#include "host/sdl_video.hpp"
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
// How long a paused window waits for an event before it looks again, in ms.
constexpr int kPausedWaitMs = 250;
// A frame in which the program asked for the keyboard or the mouse this
// often and changed nothing on the screen is a frame of waiting; after a
// few such frames in a row, turbo runs at the emulated speed.
constexpr uint64_t kWaitingPollsPerFrame = 8;
constexpr int kWaitingFramesBeforePacing = 3;

}  // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error) {
  if (!startVideo(error)) return nullptr;
  const Size size = settings.scale > 0 ? Size{kScaleUnit.width * settings.scale,
                                              kScaleUnit.height * settings.scale}
                                       : kDefaultWindow;
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  std::unique_ptr<Presenter> presenter;
  if (window != nullptr) {
    presenter = openPresenter(window, error);
  } else {
    error = SDL_GetError();
  }
  if (presenter == nullptr) {
    if (window != nullptr) SDL_DestroyWindow(window);
    stopVideo();
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(settings, window, std::move(presenter)));
}

Window::Window(const WindowSettings& settings, SDL_Window* window,
               std::unique_ptr<Presenter> presenter)
    : settings_(settings),
      window_(window),
      presenter_(std::move(presenter)),
      turbo_(settings.turbo),
      fullscreen_(settings.fullscreen) {
  // Only the emulated driver's pointer shows over the picture.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StopTextInput();
  updateTitle();
}

Window::~Window() {
  presenter_.reset();
  SDL_DestroyWindow(window_);
  stopVideo();
}

uint64_t Window::wallNs() const {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(WallClock::now() - started_).count());
}

Size Window::windowSize() const {
  Size size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void Window::onFrame(pc::Machine& machine) {
  const bool paced = !turbo_ || onlyWaiting(machine);
  if (!paced) {
    pacedLastFrame_ = false;
    const uint64_t now = wallNs();
    if (now - lastShownNs_ < kFrameNs) return;
    lastShownNs_ = now;
  } else if (!pacedLastFrame_) {
    // Turbo ran emulated time ahead of the wall clock: pair them afresh.
    pacer_.restart();
    pacedLastFrame_ = true;
  }
  handleEvents(machine);
  show(machine);
  if (paced) pace(machine);
}

bool Window::onlyWaiting(pc::Machine& machine) {
  const uint64_t changes = machine.videoChanges();
  const uint64_t polls = machine.keyboard().polls() + machine.mouse().polls();
  const bool waiting = changes == lastVideoChanges_ &&
                       polls - lastPolls_ >= kWaitingPollsPerFrame &&
                       machine.keyboard().waiting() == 0 && !input_.holding();
  lastVideoChanges_ = changes;
  lastPolls_ = polls;
  waitingFrames_ = waiting ? waitingFrames_ + 1 : 0;
  return waitingFrames_ >= kWaitingFramesBeforePacing;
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
  pollEvents();
  run(input_.deliver(machine, windowSize(), paused_), machine);
}

void Window::pollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (presenter_->handle(event)) {
      redraw_ = true;
    } else {
      input_.add(event);
    }
  }
}

void Window::run(const std::vector<WindowCommand>& commands, pc::Machine& machine) {
  for (const WindowCommand command : commands) {
    switch (command) {
      case WindowCommand::Quit:
        throw pc::HostStop{};
      case WindowCommand::ToggleFullscreen:
        toggleFullscreen();
        break;
      case WindowCommand::Screenshot:
        takeScreenshot(machine);
        break;
      case WindowCommand::ToggleTurbo:
        turbo_ = !turbo_;
        waitingFrames_ = 0;
        updateTitle();
        break;
      case WindowCommand::TogglePause:
        if (paused_) {
          paused_ = false;
        } else {
          pause(machine);
        }
        break;
      case WindowCommand::Redraw:
        redraw_ = true;
        break;
    }
  }
}

// The program stands still inside this frame until Pause comes again; the
// window goes on answering its own keys and being redrawn.
void Window::pause(pc::Machine& machine) {
  paused_ = true;
  updateTitle();
  while (paused_) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kPausedWaitMs) != 0) input_.add(event);
    handleEvents(machine);
    if (redraw_) {
      presenter_->redraw(shown_);
      redraw_ = false;
    }
  }
  updateTitle();
  pacer_.restart();
}

void Window::toggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  redraw_ = true;
}

void Window::updateTitle() {
  std::string title = settings_.title;
  if (turbo_) title += " - turbo (Alt+F12)";
  if (paused_) title += " - paused (Pause resumes)";
  SDL_SetWindowTitle(window_, title.c_str());
}

void Window::show(pc::Machine& machine) {
  if (!redraw_ && rendered_ && stampOf(machine, blinkFrames_) == shownStamp_) return;
  machine.render(frame_);
  rendered_ = true;
  blinkFrames_ = frame_.blinkFrames;
  shownStamp_ = stampOf(machine, blinkFrames_);
  const Rect changed = changedPixels(shown_, frame_);
  const bool samePicture = changed.width == 0 || changed.height == 0;
  if (samePicture && !redraw_) return;
  std::swap(frame_, shown_);
  if (redraw_) {
    presenter_->redraw(shown_);
  } else {
    presenter_->show(shown_, changed);
  }
  redraw_ = false;
}

void Window::takeScreenshot(pc::Machine& machine) {
  machine.render(frame_);
  const std::string& program = settings_.screenshots.program;
  try {
    const std::filesystem::path file = saveScreenshot(frame_, settings_.screenshots);
    std::cerr << program << ": screenshot saved to " << file.string() << "\n";
  } catch (const ScreenshotError& e) {
    std::cerr << program << ": " << e.what() << "\n";
  }
}

}  // namespace mq::host
