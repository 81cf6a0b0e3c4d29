// The browser's front-end: at every frame boundary of emulated time it takes
// the page's pending keys and mouse events, and when emulated time runs ahead
// of wall time it draws the frame to the page's canvas and gives the browser
// its event loop back until the next animation frame or, when the picture
// stands still, until wall time catches up. The program keeps its
// synchronous shape: the wait is an asynchronous import that the build
// unwinds and rewinds the wasm stack around (ASYNCIFY).
#pragma once

#include <cstdint>
#include <vector>

#include "host/pacer.hpp"
#include "host/picture_stamp.hpp"
#include "pc/frame.hpp"
#include "pc/host.hpp"
#include "web/page_input.hpp"

namespace mq::web {

class CanvasHost : public pc::Host {
 public:
  void onFrame(pc::Machine& machine) override;

 private:
  void takeEvents(pc::Machine& machine);
  // Whether the canvas was given a new picture.
  bool draw(pc::Machine& machine);
  void yieldToBrowser(pc::Machine& machine);
  // How far emulated time is ahead of wall time.
  double delayMs(pc::Machine& machine);
  // The page may hold the run at an emulated time after the first frame
  // (a test compares that moment with the headless front-end's snapshot).
  bool holding(pc::Machine& machine);

  host::Pacer pacer_;
  PageInput input_;
  pc::Frame frame_;
  pc::Frame shown_;            // what the canvas holds
  std::vector<uint8_t> rgba_;  // the same, as the canvas takes it
  bool rendered_ = false;
  uint32_t blinkFrames_ = 0;
  host::PictureStamp shownStamp_;
  uint64_t firstFrameNs_ = 0;
  bool started_ = false;
  double lastYieldMs_ = 0;
};

}  // namespace mq::web
