// The PCX tool's SDL2 window: one streaming texture, stretched to 4:3.
#include "tools/pcx/window.hpp"

#include <SDL.h>

#include "host/sdl_video.hpp"

namespace mq::tools {

// Blocks the caller until a key press or a close request, redrawing the same frame about every 30
// ms. Video is started first and stopped last, on the failure path as well, and the SDL objects
// are released in the reverse order of their creation.
bool showInWindow(const pc::Frame& frame, const std::string& title, std::string& error) {
  if (!host::startVideo(error)) return false;
  constexpr int kWidth = 960, kHeight = 720;
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                       kHeight, SDL_WINDOW_RESIZABLE);
  // Each step runs only if the one before it worked, so testing the texture alone covers all
  // three.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STATIC,
                                   frame.width, frame.height)
               : nullptr;
  if (texture == nullptr) {
    // Copied before the cleanup, as later SDL calls may replace the message.
    error = SDL_GetError();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    host::stopVideo();
    return false;
  }
  // The pitch is in bytes: three per pixel, with no padding between rows.
  SDL_UpdateTexture(texture, nullptr, frame.rgb.data(), frame.width * 3);
  // Keeps the picture at 4:3 when the window is resized, with bars filling the rest.
  SDL_RenderSetLogicalSize(renderer, 4 * 240, 3 * 240);
  bool open = true;
  while (open) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) open = false;
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_Delay(30);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  host::stopVideo();
  return true;
}

}  // namespace mq::tools
