// The window front-end (SDL2): shows each frame scaled to a 4:3 picture,
// passes keys and the mouse to the machine, paces emulated time to the wall
// clock (unless turbo) and stops the program when the window is closed.
// Depends on the machine's host contract, host/key_mapping,
// host/coordinate_mapping, host/pacer and host/png_writer.
//
//   std::string error;
//   auto window = mq::host::Window::open({"mqdemo - vga", 0, false, "mqdemo"}, error);
//   if (!window) ...;  // error says why (no display, no renderer)
//   machine.setHost(window.get());
//
// Keys: the host's keys become the machine's with the shift flags of the
// moment; Alt, Shift and Ctrl alone only change the flags. F12 saves the
// picture as NAME-N.png in the working directory and says where on standard
// error; Alt+F4 or closing the window throws pc::HostStop.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "host/pacer.hpp"
#include "pc/frame.hpp"
#include "pc/host.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace mq::host {

struct WindowSettings {
  std::string title;
  int scale = 0;  // 0: fill the window; N: whole-number scaling, N x 640 x 480 at first
  bool turbo = false;
  std::string screenshotName;  // the start of the screenshot files' names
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

  Window(const WindowSettings& settings, SDL_Window* window, SDL_Renderer* renderer);
  void handleEvents(pc::Machine& machine);
  void handleEvent(const SDL_Event& event, pc::Machine& machine);
  void handleKey(const SDL_KeyboardEvent& key, pc::Machine& machine);
  void moveMouse(int x, int y, pc::Machine& machine);
  void show(pc::Machine& machine);
  void present();
  void fitWindowToFrame();
  void saveScreenshot(pc::Machine& machine);
  void pace(pc::Machine& machine);
  uint64_t wallNs() const;

  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  pc::Frame frame_;  // the picture last taken from the machine
  pc::Frame shown_;  // the picture in the texture
  bool redraw_ = true;
  Pacer pacer_;
  WallClock::time_point started_ = WallClock::now();
  uint64_t lastShownNs_ = 0;
};

}  // namespace mq::host
