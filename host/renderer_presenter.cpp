// The renderer's two passes, and the changed part of each frame uploaded.
#define SDL_MAIN_HANDLED
#include "host/renderer_presenter.hpp"

#include <SDL.h>

namespace mq::host {

RendererPresenter::RendererPresenter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

RendererPresenter::~RendererPresenter() {
  dropTextures();
  SDL_DestroyRenderer(renderer_);
}

void RendererPresenter::dropTextures() {
  if (sharp_ != nullptr) SDL_DestroyTexture(sharp_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  sharp_ = texture_ = nullptr;
}

bool RendererPresenter::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_RENDER_DEVICE_RESET:
      // The textures are gone with the device: both are made again.
      dropTextures();
      return true;
    case SDL_RENDER_TARGETS_RESET:
      sharpStale_ = true;
      return true;
    default:
      return false;
  }
}

void RendererPresenter::show(const pc::Frame& frame, const Rect& changed) {
  const Size size{frame.width, frame.height};
  if (texture_ == nullptr || size != textureSize_) {
    redraw(frame);
    return;
  }
  upload(frame, changed);
  present(size);
}

void RendererPresenter::redraw(const pc::Frame& frame) {
  const Size size{frame.width, frame.height};
  if ((texture_ == nullptr || size != textureSize_) && size.width > 0 && size.height > 0) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 size.width, size.height);
    textureSize_ = size;
  }
  if (texture_ != nullptr) upload(frame, {0, 0, size.width, size.height});
  present(size);
}

void RendererPresenter::present(Size frame) {
  Size output;
  SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
  const Rect monitor = monitorRect(output);
  const SDL_Rect target{monitor.x, monitor.y, monitor.width, monitor.height};
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  if (texture_ != nullptr) {
    // Where whole numbers do not scale the frame at all, and without render
    // targets, one smooth pass does it all.
    const Size whole = wholeNumberSize(frame, {monitor.width, monitor.height});
    const bool onePass = whole == frame || !drawSharpPicture(whole);
    if (onePass) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, onePass ? texture_ : sharp_, nullptr, &target);
  }
  SDL_RenderPresent(renderer_);
}

// The first pass: the frame in whole-number blocks into its own texture,
// which the second pass scales smoothly to the window.
bool RendererPresenter::drawSharpPicture(Size size) {
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  if (sharp_ == nullptr || size != sharpSize_) {
    if (sharp_ != nullptr) SDL_DestroyTexture(sharp_);
    sharp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                               size.width, size.height);
    if (sharp_ == nullptr) return false;
    SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
    sharpSize_ = size;
    sharpStale_ = true;
  }
  if (sharpStale_) {
    if (SDL_SetRenderTarget(renderer_, sharp_) != 0) return false;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    sharpStale_ = false;
  }
  return true;
}

// The part into the texture, as the 32-bit pixels renderers use natively;
// the first pass is stale then.
void RendererPresenter::upload(const pc::Frame& frame, const Rect& part) {
  if (part.width <= 0 || part.height <= 0) return;
  const SDL_Rect rect{part.x, part.y, part.width, part.height};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, &rect, &pixels, &pitch) != 0) return;
  for (int y = 0; y < part.height; ++y) {
    const uint8_t* in =
        &frame.rgb[(static_cast<size_t>(part.y + y) * static_cast<size_t>(frame.width) +
                    static_cast<size_t>(part.x)) *
                   3];
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    for (int x = 0; x < part.width; ++x, in += 3) out[x] = (in[0] << 16) | (in[1] << 8) | in[2];
  }
  SDL_UnlockTexture(texture_);
  sharpStale_ = true;
}

}  // namespace mq::host
