// Frames painted by the processor into the window's own surface, where no
// graphics card would scale them (under Xvfb, in many virtual machines):
// the picture scaled sharp in software, and of a frame that changed only in
// part (a blinking cursor) only the part of the window those pixels reach
// is scaled again and sent to the display. Depends on SDL2 and
// host/sharp_scaling.
#pragma once

#include <cstdint>
#include <vector>

#include "host/presenter.hpp"
#include "host/sharp_scaling.hpp"

struct SDL_Surface;

namespace mq::host {

class SurfacePresenter : public Presenter {
 public:
  // None when the window has no surface to paint (SDL's error says why).
  static std::unique_ptr<SurfacePresenter> open(SDL_Window* window);

  void show(const pc::Frame& frame, const Rect& changed) override;
  void redraw(const pc::Frame& frame) override;

 private:
  explicit SurfacePresenter(SDL_Window* window) : window_(window) {}
  // Paints the window's part `part` of the picture (in picture coordinates).
  void paint(SDL_Surface* surface, const pc::Frame& frame, const Rect& part);

  SDL_Window* window_;
  Size surfaceSize_;
  Rect picture_;  // where the 4:3 picture lies in the window
  SharpScaler scaler_;
  std::vector<uint32_t> scratch_;  // for surfaces of other pixel formats
};

}  // namespace mq::host
