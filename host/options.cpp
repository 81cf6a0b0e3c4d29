// Parsing of the front-end options and the text of --help.
#include "host/options.hpp"

#include <stdexcept>

namespace mq::host {
namespace {

std::string joinNames(const std::vector<std::string>& names) {
  std::string joined;
  // The separator goes before each name but the first, so two names A and B give "A, B" with
  // nothing trailing.
  for (const std::string& n : names) joined += (joined.empty() ? "" : ", ") + n;
  return joined;
}

// Works for a type with a static named() that throws std::invalid_argument for a name it does not
// know. The message is kept and only the exception type changes, so a bad name is reported as an
// option error.
template <class Named>
Named namedOrError(const std::string& name) {
  try {
    return Named::named(name);
  } catch (const std::invalid_argument& e) {
    throw OptionError(e.what());
  }
}

std::string joinTail(const std::vector<std::string>& words) {
  std::string tail;
  // Each word brings its own leading blank, the first included, as a DOS command tail has it: A
  // and /B give " A /B", 5 characters. These blanks count towards the limit, and no words at all
  // give an empty tail.
  for (const std::string& w : words) tail += " " + w;
  if (tail.size() > kMaxCommandTail) {
    throw OptionError("the DOS command tail is " + std::to_string(tail.size()) +
                      " characters long; DOS keeps at most " + std::to_string(kMaxCommandTail));
  }
  return tail;
}

void checkFolder(const std::filesystem::path& dir) {
  // With an error code is_directory does not throw, so a folder that cannot be examined is
  // reported just like one that does not exist.
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    throw OptionError("--dir " + dir.string() + ": no such folder");
  }
}

}  // namespace

pc::Profile adapterNamed(const std::string& name) { return namedOrError<pc::Profile>(name); }

std::optional<double> parseTimeOfDay(const std::string& text) {
  // The fixed length makes the three substr calls below stay in range and forces two characters
  // per field, so "9:30:00" is refused.
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const auto hours = parseWholeNumber(text.substr(0, 2));
  const auto minutes = parseWholeNumber(text.substr(3, 2));
  const auto seconds = parseWholeNumber(text.substr(6, 2));
  if (!hours || !minutes || !seconds) return std::nullopt;
  // The lower bounds matter because parseWholeNumber reads a minus sign, and "-1" fits a
  // two-character field.
  if (*hours < 0 || *hours > 23 || *minutes < 0 || *minutes > 59 || *seconds < 0 || *seconds > 59) {
    return std::nullopt;
  }
  // Seconds since midnight: "12:30:15" gives 43200 + 1800 + 15 = 45015.
  return *hours * 3600.0 + *minutes * 60.0 + *seconds;
}

Options parseOptions(const std::vector<std::string>& args) {
  Options options;
  // Kept as a name until parsing is over, because the profile also depends on --no-mouse, and the
  // two options may come in either order.
  std::string adapter = "vga";
  // A flag can only turn something on, so the option is stored in this sense and inverted when the
  // profile is built.
  bool noMouse = false;
  // The first word that is not an option ends the options: in "--turbo GAME --scale 2" the words
  // GAME, --scale and 2 all go to the DOS program.
  OptionParser parser(OptionParser::Arguments::AfterOptions);
  parser
      .value("--adapter",
             [&](const std::string& v) {
               // Called only for its check: a wrong name throws an OptionError here, and the
               // profile itself is looked up again after parsing.
               adapterNamed(v);
               adapter = v;
             })
      .value("--speed",
             [&](const std::string& v) { options.speed = namedOrError<pc::SpeedProfile>(v); })
      .value("--dir",
             [&](const std::string& v) {
               options.dir = v;
               // Runs while the options are being read, so a missing folder stops the parse at
               // this option, before later ones are looked at.
               checkFolder(options.dir);
             })
      .value("--script", [&](const std::string& v) { options.script = v; })
      .value("--time",
             [&](const std::string& v) {
               options.timeOfDay = parseTimeOfDay(v);
               // parseTimeOfDay gives none for bad text, which would look the same as no --time at
               // all, so it must become an error here.
               if (!options.timeOfDay)
                 throw OptionError("--time " + v + ": expected HH:MM:SS, 00:00:00 to 23:59:59");
             })
      .number("--scale", 1, kMaxScale, options.scale)
      .value("--capture-dir",
             [&](const std::string& v) {
               if (v.empty()) throw OptionError("--capture-dir needs a folder");
               options.captureDir = v;
             })
      .flag("--fullscreen", options.fullscreen)
      .flag("--raw-screenshots", options.rawScreenshots)
      .flag("--no-mouse", noMouse)
      .flag("--turbo", options.turbo)
      .flag("--headless", options.headless);
  // The handlers above write straight into options, adapter and noMouse, so none of these may be
  // read before this call. An option given twice runs its handler twice, and the last value
  // stands.
  const OptionParser::Result parsed = parser.parse(args);
  options.help = parsed.help;
  options.version = parsed.version;
  // The name is either the default or one that passed the check in --adapter, so named() is called
  // directly, without the conversion to OptionError.
  options.profile = pc::Profile::named(adapter).withMouse(!noMouse);
  options.arguments = parsed.arguments;
  // The tail is built and measured even when help or version was asked for, so one that is too
  // long throws in that case too.
  options.commandTail = joinTail(parsed.arguments);
  return options;
}

// The adapter and speed names are asked from the profile types, so the lists follow those types.
// The defaults are plain text: "vga" here repeats the starting value of adapter in parseOptions,
// and the two have to be changed together.
std::string usage(const std::string& name, const std::string& summary) {
  return "Usage: " + name + " [OPTIONS] [--] [DOS COMMAND TAIL...]\n" + summary +
         "\n"
         "\n"
         "Runs the program on an emulated PC, in a window when a display is\n"
         "available, or headless with an input script. Everything after the\n"
         "options (or after --) is the program's DOS command tail.\n"
         "\n"
         "  --adapter NAME   the display adapter (default vga): " +
         joinNames(pc::Profile::names()) +
         "\n"
         "  --no-mouse       no mouse driver\n"
         "  --speed NAME     the emulated PC's speed (default at): " +
         joinNames(pc::SpeedProfile::names()) +
         "\n"
         "  --turbo          in a window, run as fast as the host can instead of\n"
         "                   at the emulated PC's speed (the results are the same)\n"
         "  --dir DIR        the host folder that is the DOS current directory\n"
         "                   (default: the working directory)\n"
         "  --headless       run without a window (needs --script)\n"
         "  --script FILE    play an input script headless: wait, key, type, alt,\n"
         "                   mouse, snap, quit (see the README)\n"
         "  --time HH:MM:SS  the BIOS clock's time of day at the start (default\n"
         "                   12:00:00 headless, the local time in a window)\n"
         "  --scale N        open the window at N x 640 x 480 (default 960 x 720)\n"
         "  --fullscreen     start in full screen (Alt+Enter toggles it)\n"
         "  --capture-dir DIR  where F12 saves screenshots (default: capture/ in the\n"
         "                   working directory, made on first use)\n"
         "  --raw-screenshots  screenshots in the emulated frame's own size (640 x 350,\n"
         "                   say) instead of 4:3 as the monitor shows it\n"
         "  --help           this text\n"
         "  --version        the program's version\n"
         "\n"
         "In the window the picture keeps the monitor's 4:3 shape at any size, and\n"
         "these keys are the window's own, never the program's:\n"
         "  Alt+Enter        full screen and back\n"
         "  F12              save a screenshot (PROGRAM-N.png in the capture folder)\n"
         "  Pause            pause and resume (the emulated clock stops)\n"
         "  Alt+F12          turbo on and off (as --turbo)\n"
         "  Alt+F4           end the program, as closing the window does\n";
}

}  // namespace mq::host
