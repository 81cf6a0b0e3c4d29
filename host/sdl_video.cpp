// SDL's video subsystem, with the invisible drivers refused, and the choice
// of renderer.
#define SDL_MAIN_HANDLED
#include "host/sdl_video.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace mq::host {
namespace {

constexpr std::array<std::string_view, 2> kInvisibleDrivers = {"offscreen", "dummy"};
// What Mesa's processor-drawn OpenGL calls itself.
constexpr std::array<std::string_view, 4> kSoftwareGl = {"llvmpipe", "softpipe",
                                                         "Software Rasterizer", "SWR"};

// Made to be put into the middle of a sentence: " at DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0", or
// nothing when neither variable has a value.
std::string displayNames() {
  std::string names;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    names += std::string(names.empty() ? " at " : " or ") + variable + "=" + value;
  }
  return names;
}

// True when the renderer draws through OpenGL that the processor executes.
bool drawsWithSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // Comparing six letters takes in "opengles2" as well as "opengl". Other renderers stop here,
  // since glGetString needs the current OpenGL context that SDL's OpenGL renderers bring.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const GLubyte* (*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
  if (name == nullptr) return false;
  const std::string_view text = reinterpret_cast<const char*>(name);
  for (std::string_view software : kSoftwareGl) {
    if (text.find(software) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

bool startVideo(std::string& error) {
  // Tells SDL that the program keeps its own main, as SDL_MAIN_HANDLED declares; it has to come
  // before SDL is initialised.
  SDL_SetMainReady();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver != nullptr ? driver : "";
  for (std::string_view invisible : kInvisibleDrivers) {
    if (name != invisible) continue;
    error = "no display answers" + displayNames() + ", and SDL's " + std::string(name) +
            " driver shows nothing";
    // Gives back the start made above, so after false the caller has nothing to stop.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

// SDL counts the starts of a subsystem, so call this once for each startVideo that returned true.
void stopVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SDL_Renderer* createCardRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  // A renderer named by the hint is returned unexamined, even a software one; a failed creation
  // returns its null here too.
  if (renderer == nullptr || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) return renderer;
  SDL_RendererInfo info{};
  const bool software =
      (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) ||
      drawsWithSoftwareGl(renderer);
  if (!software) return renderer;
  // SDL doesn't allow a window's surface to be combined with a renderer, so this one must go
  // before the caller can paint the surface. A renderer that is returned is the caller's to
  // destroy.
  SDL_DestroyRenderer(renderer);
  return nullptr;
}

}  // namespace mq::host
