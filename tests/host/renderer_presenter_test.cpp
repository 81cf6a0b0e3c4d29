// The renderer's presenter sends only a frame's changed rectangle to its
// texture: what it shows after a change must be what it shows for the
// changed frame sent whole. SDL's software renderer on a surface stands in
// for a graphics card, so no display is needed.
#include "host/renderer_presenter.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "host/frame_changes.hpp"

namespace mq::host {
namespace {

// What a presenter shows on a surface of the given size.
class Screen {
 public:
  explicit Screen(Size size)
      : surface_(
            SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)),
        presenter_(SDL_CreateSoftwareRenderer(surface_)) {}
  ~Screen() { SDL_FreeSurface(surface_); }
  Presenter& presenter() { return presenter_; }
  std::vector<uint32_t> pixels() const {
    std::vector<uint32_t> out;
    for (int y = 0; y < surface_->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
      out.insert(out.end(), row, row + surface_->w);
    }
    return out;
  }

 private:
  SDL_Surface* surface_;
  RendererPresenter presenter_;
};

pc::Frame textScreen(bool cursorShown) {
  pc::Frame frame;
  frame.resize(720, 400);
  for (int x = 8; x < 700; x += 3) frame.set(x, 20, 0xAA, 0xAA, 0xAA);
  if (cursorShown) {
    for (int y = 221; y < 223; ++y)
      for (int x = 360; x < 369; ++x) frame.set(x, y, 0xAA, 0xAA, 0xAA);
  }
  return frame;
}

TEST(RendererPresenter, AChangedRectangleShowsAsTheWholeChangedFrameDoes) {
  // The default window, and a full screen wider than 4:3 with whole-number blocks.
  for (const Size size : {Size{960, 720}, Size{1920, 1080}}) {
    SCOPED_TRACE(size.width);
    Screen blinking(size);
    Screen whole(size);
    pc::Frame shown = textScreen(false);
    blinking.presenter().redraw(shown);
    for (const bool cursor : {true, false, true}) {
      const pc::Frame next = textScreen(cursor);
      const Rect changed = changedPixels(shown, next);
      ASSERT_LT(changed.width, 20);
      blinking.presenter().show(next, changed);
      whole.presenter().redraw(next);
      EXPECT_EQ(blinking.pixels(), whole.pixels()) << "cursor " << cursor;
      shown = next;
    }
  }
}

}  // namespace
}  // namespace mq::host
