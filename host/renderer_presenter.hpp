// Frames through an SDL renderer, scaled by the graphics card in two
// passes: into a texture of whole-number blocks with nearest pixels, then
// smoothly to the 4:3 picture. Only the changed part of a frame is sent to
// the frame's texture. Depends on SDL2.
#pragma once

#include "host/presenter.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace mq::host {

class RendererPresenter : public Presenter {
 public:
  // Takes the renderer over.
  explicit RendererPresenter(SDL_Renderer* renderer);
  ~RendererPresenter() override;
  RendererPresenter(const RendererPresenter&) = delete;
  RendererPresenter& operator=(const RendererPresenter&) = delete;

  void show(const pc::Frame& frame, const Rect& changed) override;
  void redraw(const pc::Frame& frame) override;
  bool handle(const SDL_Event& event) override;

 private:
  void upload(const pc::Frame& frame, const Rect& part);
  void present(Size frame);
  bool drawSharpPicture(Size size);
  void dropTextures();

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;  // the frame, one texel a pixel
  Size textureSize_;
  SDL_Texture* sharp_ = nullptr;  // the frame in whole-number blocks
  Size sharpSize_;
  bool sharpStale_ = true;
};

}  // namespace mq::host
