// The front-end options every executable that runs a program understands,
// and the usage text of --help. Depends on the machine's adapter and speed
// profiles only.
//
//   mq::host::Options options = mq::host::parseOptions({"--adapter", "ega", "/B"});
//   // options.profile.name == "ega", options.commandTail == " /B"
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/command_line.hpp"
#include "pc/clock.hpp"
#include "pc/profile.hpp"

namespace mq::host {

struct Options {
  pc::Profile profile = pc::Profile::named("vga");  // with the mouse already chosen
  pc::SpeedProfile speed = pc::SpeedProfile::named("at");
  bool turbo = false;
  std::filesystem::path dir;  // empty: the working directory
  bool headless = false;
  std::filesystem::path script;     // empty: none
  std::optional<double> timeOfDay;  // seconds after midnight
  int scale = 0;                    // 0: a 960 x 720 window; N: N x 640 x 480
  bool fullscreen = false;
  std::filesystem::path captureDir = "capture";  // the window's screenshots
  bool rawScreenshots = false;                   // in the frame's own size, not 4:3
  bool help = false;
  bool version = false;
  // The arguments that follow the options, one by one.
  std::vector<std::string> arguments;
  // The DOS command tail as DOS keeps it: a blank, then the arguments that
  // follow the options joined with blanks; empty without arguments.
  std::string commandTail;
};

// A bad command line; the message says what is wrong ("unknown option --x").
using OptionError = UsageError;

constexpr int kMaxScale = 8;
constexpr size_t kMaxCommandTail = 126;  // what the PSP holds

// Parses the arguments after the program's name; throws OptionError. The
// options end at the first argument that does not start with "-", or after "--".
Options parseOptions(const std::vector<std::string>& args);

// The adapter profile of --adapter NAME; throws OptionError listing the
// valid names.
pc::Profile adapterNamed(const std::string& name);

// "HH:MM:SS" as seconds after midnight; none when malformed or out of range.
std::optional<double> parseTimeOfDay(const std::string& text);

// The text of --help for an executable.
std::string usage(const std::string& name, const std::string& summary);

}  // namespace mq::host
