// The choice of presenter: a graphics card's renderer, else the window's
// own surface, else SDL's software renderer.
#define SDL_MAIN_HANDLED
#include "host/presenter.hpp"

#include <SDL.h>

#include "host/renderer_presenter.hpp"
#include "host/sdl_video.hpp"
#include "host/surface_presenter.hpp"

namespace mq::host {

std::unique_ptr<Presenter> openPresenter(SDL_Window* window, std::string& error) {
  if (SDL_Renderer* renderer = createCardRenderer(window))
    return std::make_unique<RendererPresenter>(renderer);
  if (std::unique_ptr<SurfacePresenter> surface = SurfacePresenter::open(window)) return surface;
  if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
    return std::make_unique<RendererPresenter>(renderer);
  error = SDL_GetError();
  return nullptr;
}

}  // namespace mq::host
