// SDL's drivers that show nothing are refused for a window: without a
// display that answers, a program must not run unseen and without end.
#include "host/sdl_video.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "run_support.hpp"

namespace mq::host {
namespace {

TEST(SdlVideo, TheOffscreenAndDummyDriversAreRefused) {
  for (const char* driver : {"offscreen", "dummy"}) {
    setenv("SDL_VIDEODRIVER", driver, 1);
    std::string error;
    EXPECT_FALSE(startVideo(error)) << driver;
    EXPECT_NE(error.find(std::string("SDL's ") + driver + " driver shows nothing"),
              std::string::npos)
        << error;
  }
  unsetenv("SDL_VIDEODRIVER");
}

TEST(SdlVideo, AProgramWithoutADisplayThatAnswersEndsWithAFailure) {
  const char* old = std::getenv("DISPLAY");
  const std::string saved = old != nullptr ? old : "";
  setenv("DISPLAY", ":65000", 1);  // named, but no server there
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  bool ran = false;
  const auto r = testing::runWith({}, [&] { ran = true; });
  unsetenv("SDL_VIDEODRIVER");
  if (old != nullptr) {
    setenv("DISPLAY", saved.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
  EXPECT_FALSE(ran);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("testprog: cannot open a window: no display answers at DISPLAY=:65000"),
            std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace mq::host
