// SDL's video for a window: started with the invisible drivers refused, and
// the renderer that costs the least processor time. Depends on SDL2.
//
//   std::string error;
//   if (!mq::host::startVideo(error)) ...;  // "no display answers: ..."
//   SDL_Renderer* renderer = mq::host::createRenderer(window);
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

// SDL's first choice of renderer, unless that is OpenGL drawn by the
// processor (llvmpipe and its kind, where no graphics card serves the
// display, as under Xvfb or in many virtual machines): then SDL's own
// software renderer, which paints the window directly at a fraction of the
// cost. SDL_RENDER_DRIVER, when set, decides alone. None, with SDL's error
// to ask for, when no renderer can be made.
SDL_Renderer* createRenderer(SDL_Window* window);

}  // namespace mq::host
