// The real window under a virtual X server (Xvfb): a tiny program draws,
// receives keys and the mouse through SDL's event queue (quick taps and
// clicks included), and the window's own keys switch to full screen, pause
// and save what it shows; a blinking text screen shows the sharp picture
// exactly, painted blink by blink. Skipped when Xvfb is missing.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "host/sharp_scaling.hpp"
#include "pc/run.hpp"
#include "run_support.hpp"

extern char** environ;

namespace mq::host {
namespace {

std::optional<std::string> findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

// An Xvfb server on a display it chooses itself (-displayfd), for one test.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& xvfb) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {xvfb, "-displayfd",   fd,          "-screen",
                                     "0",  "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // The server names its display once it answers, ending the line: a
    // number read before the end of the line may not answer yet.
    std::string number;
    char c = 0;
    while (pid_ != 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (c == '\n' && !number.empty()) display_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ != 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// Sets environment variables for a test's lifetime.
class ScopedEnvironment {
 public:
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

constexpr uint8_t kBrightRed = 12;
constexpr uint8_t kBlue = 1;

void fillScreen(uint8_t colour) {
  pc::Machine& m = pc::machine();
  m.outw(0x3C4, 0x0F02);  // map mask: all planes
  for (uint16_t offset = 0; offset < 80 * 350; ++offset) m.write(0xA000, offset, 0x00);
  m.outw(0x3C4, static_cast<uint16_t>(0x02 | (colour << 8)));
  for (uint16_t offset = 0; offset < 80 * 350; ++offset) m.write(0xA000, offset, 0xFF);
}

void pushKey(SDL_Keycode code, Uint16 mod, bool down = true) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = code;
  event.key.keysym.mod = mod;
  SDL_PushEvent(&event);
}

void pushMouseButton(bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 480;
  event.button.y = 360;
  SDL_PushEvent(&event);
}

void pushMouseMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  SDL_PushEvent(&event);
}

uint8_t shiftFlags() { return pc::machine().read(pc::kBiosDataSegment, pc::bda::kShiftFlags); }

// Runs emulated time until the condition holds; false after `limit` emulated
// seconds (the window keeps emulated time at wall time, or behind it).
template <class Condition>
bool runUntil(Condition done, double limit = 5) {
  const double end = pc::machine().clock().seconds() + limit;
  while (!done()) {
    if (pc::machine().clock().seconds() > end) return false;
    pc::machine().charge(10'000);
  }
  return true;
}

std::optional<uint16_t> takeKey() {
  pc::Regs r;
  r.ax = 0x0100;
  pc::machine().int86(0x16, r);
  if (r.carry) return std::nullopt;
  r.ax = 0x0000;
  pc::machine().int86(0x16, r);
  return r.ax;
}

pc::Regs mouse(uint16_t function, uint16_t bx = 0) {
  pc::Regs r;
  r.ax = function;
  r.bx = bx;
  pc::machine().int86(0x33, r);
  return r;
}

SDL_Window* shownWindow() {
  SDL_Window* window = SDL_GetKeyboardFocus();
  return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) ? window : nullptr;
}

struct WindowObservations {
  bool windowShown = false;
  bool altTapSeen = false;
  bool altReleased = false;
  std::optional<uint16_t> key;
  int mouseX = -1;
  int mouseY = -1;
  bool clickSeenDown = false;
  uint16_t clickPresses = 0;
  bool fullscreen = false;
  std::optional<uint16_t> keyAfterWindowKeys;
  std::string blinkingTextShown;  // what differs from the sharp picture, if anything
  bool outlivedClose = false;
};

// What the window's surface shows against the frame the machine renders
// now, scaled sharp into the 4:3 picture with black bars beside it: empty
// when every pixel is as it should be.
std::string differenceFromTheSharpPicture(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return std::string("no window surface: ") + SDL_GetError();
  const Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888)
    return std::string("a surface of ") + SDL_GetPixelFormatName(format);
  pc::Frame frame;
  pc::machine().render(frame);
  const Rect picture = monitorRect({surface->w, surface->h});
  const pc::Frame sharp = scaleSharp(frame, {picture.width, picture.height});
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const int px = x - picture.x, py = y - picture.y;
      uint32_t expected = 0;
      if (px >= 0 && px < picture.width && py >= 0 && py < picture.height) {
        const uint8_t* p = &sharp.rgb[(static_cast<size_t>(py) * static_cast<size_t>(sharp.width) +
                                       static_cast<size_t>(px)) *
                                      3];
        expected = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
      }
      if ((row[x] & 0xFFFFFF) != expected) {
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + " of " +
               std::to_string(surface->w) + " x " + std::to_string(surface->h);
      }
    }
  }
  return {};
}

// The tiny program: once its window is up, a blue screen; a quick tap of
// Alt; a key turns it red; the mouse moves and clicks quickly; Alt+Enter
// makes the window full screen; a key pressed while paused is dropped; F12
// takes the screenshot; then the window is closed, which must stop the
// program.
void windowProgram(WindowObservations& seen) {
  pc::Machine& m = pc::machine();
  // The window's first events (shown, exposed, focus, the pointer's place)
  // come from the display in their own time: wait for them, not for a time.
  seen.windowShown = runUntil([] { return shownWindow() != nullptr; }, 60);
  if (!seen.windowShown) return;
  pc::Regs r;
  r.ax = 0x0010;
  m.int86(0x10, r);
  mouse(0x0000);
  fillScreen(kBlue);

  // Down and up in one batch, as a quick tap comes.
  pushKey(SDLK_LALT, KMOD_LALT);
  pushKey(SDLK_LALT, KMOD_NONE, false);
  seen.altTapSeen = runUntil([] { return (shiftFlags() & pc::kShiftAlt) != 0; }) && !takeKey();
  seen.altReleased = runUntil([] { return (shiftFlags() & pc::kShiftAlt) == 0; });

  pushKey(SDLK_r, KMOD_NONE);
  runUntil([&] { return (seen.key = takeKey()).has_value(); });
  if (seen.key && (*seen.key & 0xFF) == 'r') fillScreen(kBrightRed);

  // The middle of the default 960 x 720 window is the middle of 640 x 350.
  pushMouseMotion(480, 360);
  runUntil([&] {
    const pc::Regs p = mouse(0x0003);
    seen.mouseX = p.cx;
    seen.mouseY = p.dx;
    return p.cx != 0;
  });
  pushMouseButton(true);
  pushMouseButton(false);
  seen.clickSeenDown = runUntil([] { return (mouse(0x0003).bx & 1) != 0; });
  runUntil([] { return mouse(0x0003).bx == 0; });
  seen.clickPresses = mouse(0x0005, 0).bx;
  mouse(0x0002);  // hide the pointer for the screenshot

  pushKey(SDLK_RETURN, KMOD_LALT);
  seen.fullscreen = runUntil(
      [] { return (SDL_GetWindowFlags(shownWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; });
  pushKey(SDLK_LALT, KMOD_NONE, false);
  pushKey(SDLK_PAUSE, KMOD_NONE);
  pushKey(SDLK_p, KMOD_NONE);
  pushKey(SDLK_PAUSE, KMOD_NONE);
  pushKey(SDLK_F12, KMOD_NONE);
  runUntil([] { return std::filesystem::exists("capture/testprog-1.png"); });
  seen.keyAfterWindowKeys = takeKey();

  // A text screen whose cursor and blinking character have blinked again
  // and again, each blink painted alone.
  r.ax = 0x0003;
  m.int86(0x10, r);
  m.write(0xB800, 0, 'A');
  m.write(0xB800, 2 * 81, 'B');
  m.write(0xB800, 2 * 81 + 1, 0x8E);  // blinking yellow
  runUntil([] { return false; }, 1);
  // Three looks, a cursor blink apart: a cell left unpainted shows a phase
  // of the picture before at one of them at least.
  for (int look = 0; look < 3 && seen.blinkingTextShown.empty(); ++look) {
    const uint64_t frame = m.clock().frameNumber() + 8;
    runUntil([&] { return m.clock().frameNumber() >= frame; });
    seen.blinkingTextShown = differenceFromTheSharpPicture(shownWindow());
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  runUntil([] { return false; });
  seen.outlivedClose = true;
}

pc::Frame decodePng(const std::string& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  pc::Frame frame;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return frame;
  image.format = PNG_FORMAT_RGB;
  frame.resize(static_cast<int>(image.width), static_cast<int>(image.height));
  png_image_finish_read(&image, nullptr, frame.rgb.data(), 0, nullptr);
  return frame;
}

TEST(Window, ShowsWhatTheProgramDrewAndPassesKeysAndTheMouse) {
  const auto xvfb = findProgram("Xvfb");
  if (!xvfb)
    GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb): the real-window test cannot run";
  VirtualDisplay server(*xvfb);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  ScopedEnvironment environment;
  environment.set("DISPLAY", server.display().c_str());
  environment.set("WAYLAND_DISPLAY", nullptr);
  environment.set("SDL_VIDEODRIVER", "x11");
  environment.set("SDL_RENDER_DRIVER", nullptr);

  // A folder of its own: other checkouts may run this test at the same time.
  const auto folder = testing::freshFolder("window_" + std::to_string(getpid()));
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  WindowObservations seen;
  const auto result = testing::runWith({}, [&] { windowProgram(seen); });
  std::filesystem::current_path(cwd);

  EXPECT_EQ(result.status, 0) << "on display " << server.display() << ": " << result.err;
  ASSERT_TRUE(seen.windowShown) << "the window never came up";
  EXPECT_FALSE(seen.outlivedClose);
  EXPECT_TRUE(seen.altTapSeen);
  EXPECT_TRUE(seen.altReleased);
  ASSERT_TRUE(seen.key.has_value());
  EXPECT_EQ(*seen.key, 0x1372);  // the R key's scan code and 'r'
  EXPECT_EQ(seen.mouseX, 320);
  EXPECT_EQ(seen.mouseY, 175);
  EXPECT_TRUE(seen.clickSeenDown);
  EXPECT_EQ(seen.clickPresses, 1);
  EXPECT_TRUE(seen.fullscreen);
  // Neither Enter with Alt, the Pauses nor F12 reach the program, nor the
  // key pressed while paused.
  EXPECT_FALSE(seen.keyAfterWindowKeys.has_value()) << std::hex << *seen.keyAfterWindowKeys;
  EXPECT_EQ(seen.blinkingTextShown, "");
  const auto shot = folder / "capture" / "testprog-1.png";
  EXPECT_NE(result.err.find("screenshot saved to capture/testprog-1.png"), std::string::npos)
      << result.err;
  const pc::Frame frame = decodePng(testing::readFile(shot));
  // As the monitor shows 640 x 350: 4:3, at twice the width.
  ASSERT_EQ(frame.width, 1280);
  ASSERT_EQ(frame.height, 960);
  // Bright red on the default EGA palette, everywhere.
  for (size_t i = 0; i < frame.rgb.size(); i += 3) {
    ASSERT_EQ(frame.rgb[i], 0xFF) << "pixel " << i / 3;
    ASSERT_EQ(frame.rgb[i + 1], 0x55) << "pixel " << i / 3;
    ASSERT_EQ(frame.rgb[i + 2], 0x55) << "pixel " << i / 3;
  }
}

}  // namespace
}  // namespace mq::host
