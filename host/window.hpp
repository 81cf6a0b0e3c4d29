// The window front-end (SDL2): shows each frame as a 4:3 picture, passes
// keys and the mouse to the machine, paces emulated time to the wall clock
// (unless turbo) and stops the program when the window is closed.
// Depends on the machine's host contract, host/window_input,
// host/coordinate_mapping, host/pacer, host/screenshot, host/presenter and
// host/sdl_video.
//
//   std::string error;
//   auto window = mq::host::Window::open(settings, error);
//   if (!window) ...;  // error says why (no display, no renderer)
//   machine.setHost(window.get());
//
// The picture: every mode fills the largest 4:3 rectangle of the window
// (black bars beside it), scaled by whole numbers with nearest pixels, then
// smoothly to the exact size, so it stays sharp at any size.
//
// The window's own keys (see host/key_mapping): Alt+Enter full screen and
// back, F12 a screenshot into the capture folder, Pause stops and resumes
// the emulated clock, Alt+F12 turbo on and off, Alt+F4 or closing the window
// throws pc::HostStop.
//
// The cost of an idle program: a frame is rendered only when something the
// monitor shows may have changed (video memory, the video registers and
// BIOS, the pointer, a text mode's blink), and shown only when its pixels
// did, sending the display only the rectangle that changed where the
// processor paints the window. In turbo, a program whose frames pass with nothing changed on the
// screen while it polls the keyboard or the mouse is only waiting: it runs
// at the emulated speed until something changes.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "host/pacer.hpp"
#include "host/picture_stamp.hpp"
#include "host/presenter.hpp"
#include "host/screenshot.hpp"
#include "host/window_input.hpp"
#include "pc/frame.hpp"
#include "pc/host.hpp"

struct SDL_Window;

namespace mq::host {

struct WindowSettings {
  std::string title;
  int scale = 0;  // 0: a 960 x 720 window; N: N x 640 x 480
  bool fullscreen = false;
  bool turbo = false;
  ScreenshotSettings screenshots;  // the program's name starts the messages too
};

class Window : public pc::Host {
 public:
  // Opens the window; none, with the reason in error, when SDL cannot.
  static std::unique_ptr<Window> open(const WindowSettings& settings, std::string& error);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void onFrame(pc::Machine& machine) override;

 private:
  using WallClock = std::chrono::steady_clock;

  Window(const WindowSettings& settings, SDL_Window* window, std::unique_ptr<Presenter> presenter);
  void handleEvents(pc::Machine& machine);
  void pollEvents();
  void run(const std::vector<WindowCommand>& commands, pc::Machine& machine);
  void pause(pc::Machine& machine);
  void toggleFullscreen();
  void updateTitle();
  bool onlyWaiting(pc::Machine& machine);
  void show(pc::Machine& machine);
  void takeScreenshot(pc::Machine& machine);
  void pace(pc::Machine& machine);
  Size windowSize() const;
  uint64_t wallNs() const;

  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  WindowInput input_;
  pc::Frame frame_;  // the picture last taken from the machine
  pc::Frame shown_;  // the picture on the display
  PictureStamp shownStamp_;
  uint32_t blinkFrames_ = 0;  // of the picture last rendered
  bool rendered_ = false;
  bool redraw_ = true;
  bool turbo_ = false;
  bool paused_ = false;
  bool fullscreen_ = false;
  // Turbo's watch on a waiting program: the counts at the last frame.
  uint64_t lastVideoChanges_ = 0;
  uint64_t lastPolls_ = 0;
  int waitingFrames_ = 0;
  bool pacedLastFrame_ = true;
  Pacer pacer_;
  WallClock::time_point started_ = WallClock::now();
  uint64_t lastShownNs_ = 0;
};

}  // namespace mq::host
