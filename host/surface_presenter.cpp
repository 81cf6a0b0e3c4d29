// The sharp picture painted into the window's surface, and only the changed
// rectangles of it sent to the display.
#define SDL_MAIN_HANDLED
#include "host/surface_presenter.hpp"

#include <SDL.h>

namespace mq::host {
namespace {

// The surfaces whose pixels are 0xAARRGGBB, or that ignore the top byte.
bool takesScaledPixels(const SDL_Surface& surface) {
  const Uint32 format = surface.format->format;
  // SDL's RGB888 here is a 32-bit format with an unused top byte, not three packed bytes, so both
  // formats take whole uint32_t pixels.
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

std::unique_ptr<SurfacePresenter> SurfacePresenter::open(SDL_Window* window) {
  // The display's own image of the window, not a texture of a renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The hint comes first because SDL reads it when it creates the window's surface, which this
  // call does.
  if (SDL_GetWindowSurface(window) == nullptr) return nullptr;
  auto presenter = std::unique_ptr<SurfacePresenter>(new SurfacePresenter(window));
  // Sets surfaceSize_, picture_ and scaler_, which show() compares against.
  presenter->redraw({});
  return presenter;
}

void SurfacePresenter::show(const pc::Frame& frame, const Rect& changed) {
  // Fetched anew on each call, since a resize makes SDL's earlier surface invalid.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  // After a change of either size, picture_ and scaler_ no longer fit, so the changed rectangle is
  // ignored and the whole window repainted.
  if (Size{surface->w, surface->h} != surfaceSize_ ||
      scaler_.frame() != Size{frame.width, frame.height}) {
    redraw(frame);
    return;
  }
  const Rect part = scaler_.affected(changed);
  if (part.width <= 0 || part.height <= 0) return;
  paint(surface, frame, part);
  // From picture to window coordinates: with picture_.x at 160, a part.x of 10 is window column
  // 170.
  const SDL_Rect rect{picture_.x + part.x, picture_.y + part.y, part.width, part.height};
  SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

void SurfacePresenter::redraw(const pc::Frame& frame) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  surfaceSize_ = {surface->w, surface->h};
  picture_ = monitorRect(surfaceSize_);
  scaler_ = SharpScaler({frame.width, frame.height}, {picture_.width, picture_.height});
  // Blackens the bars too, where an earlier picture of another size may have left pixels.
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (frame.width > 0 && frame.height > 0)
    paint(surface, frame, {0, 0, picture_.width, picture_.height});
  SDL_UpdateWindowSurface(window_);
}

void SurfacePresenter::paint(SDL_Surface* surface, const pc::Frame& frame, const Rect& part) {
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  const int bytesPerPixel = surface->format->BytesPerPixel;
  // Address of the part's top left pixel. Rows are stepped by pitch, in bytes, as a row may be
  // longer than its pixels.
  uint8_t* target = static_cast<uint8_t*>(surface->pixels) +
                    static_cast<ptrdiff_t>(picture_.y + part.y) * surface->pitch +
                    static_cast<ptrdiff_t>(picture_.x + part.x) * bytesPerPixel;
  if (takesScaledPixels(*surface)) {
    scaler_.scale(frame, part, reinterpret_cast<uint32_t*>(target), surface->pitch);
  } else {
    // Holds just the part, its rows packed: 100 pixels wide gives a pitch of 400 bytes.
    scratch_.resize(static_cast<size_t>(part.width) * static_cast<size_t>(part.height));
    const int pitch = part.width * static_cast<int>(sizeof(uint32_t));
    scaler_.scale(frame, part, scratch_.data(), pitch);
    SDL_ConvertPixels(part.width, part.height, SDL_PIXELFORMAT_ARGB8888, scratch_.data(), pitch,
                      surface->format->format, target, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace mq::host
