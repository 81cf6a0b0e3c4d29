// How the window puts frames on the display, in the 4:3 picture with black
// bars beside it, sharp at any size (host/sharp_scaling): through an SDL
// renderer where a graphics card scales the picture, or by the processor
// straight into the window's own surface, where only the part of the
// window that changed is scaled and sent to the display. Depends on SDL2,
// host/sdl_video and host/sharp_scaling.
//
//   std::unique_ptr<mq::host::Presenter> presenter = mq::host::openPresenter(window, error);
//   presenter->show(frame, changedPixels);  // after each frame that changed
//   presenter->redraw(frame);               // after a resize or an uncovering
#pragma once

#include <SDL_events.h>

#include <memory>
#include <string>

#include "host/coordinate_mapping.hpp"
#include "pc/frame.hpp"

struct SDL_Window;

namespace mq::host {

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows the frame, whose pixels differ from the frame shown before only
  // inside `changed` (the whole frame when it has another size).
  virtual void show(const pc::Frame& frame, const Rect& changed) = 0;
  // Shows the frame again over the whole window (black where it is empty).
  virtual void redraw(const pc::Frame& frame) = 0;
  // True when the event concerned the presenter alone (its renderer's device
  // was reset, say); the window then calls redraw.
  virtual bool handle(const SDL_Event& /*event*/) { return false; }
};

// The presenter that costs the least processor time on this display; none,
// with SDL's reason in error, when the window can show nothing.
std::unique_ptr<Presenter> openPresenter(SDL_Window* window, std::string& error);

}  // namespace mq::host
