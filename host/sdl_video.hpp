// SDL's video for a window: started with the invisible drivers refused, and
// a renderer where a graphics card draws. Depends on SDL2.
//
//   std::string error;
//   if (!mq::host::startVideo(error)) ...;  // "no display answers: ..."
//   SDL_Renderer* renderer = mq::host::createCardRenderer(window);  // or none
//   ...
//   mq::host::stopVideo();
#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace mq::host {

// True when a video driver that shows windows is running; otherwise false
// with the reason in error, and SDL's video stopped again. SDL falls back
// to its offscreen or dummy driver when no display answers (DISPLAY naming
// a dead X server, say); a program would then run unseen and without end.
bool startVideo(std::string& error);
void stopVideo();

// SDL's first choice of renderer where a graphics card draws it; none where
// the processor would: OpenGL that the processor executes (llvmpipe and its
// kind, where no graphics card serves the display, as under Xvfb or in many
// virtual machines) or SDL's own software renderer, where painting the
// window's surface directly costs a fraction. SDL_RENDER_DRIVER, when set,
// decides alone. None too when no renderer can be made.
SDL_Renderer* createCardRenderer(SDL_Window* window);

}  // namespace mq::host
