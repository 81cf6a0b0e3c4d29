// Parsing of the front-end options and the text of --help.
#include "host/options.hpp"

#include <charconv>

namespace mq::host {
namespace {

std::string joinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& n : names) joined += (joined.empty() ? "" : ", ") + n;
  return joined;
}

std::optional<int> parseWholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Walks the arguments; an option's value is either the next argument or
// the text after "=" ("--adapter=ega").
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

  bool done() const { return index_ >= args_.size(); }
  const std::string& peek() const { return args_[index_]; }
  std::string take() { return args_[index_++]; }
  std::vector<std::string> rest() const {
    return {args_.begin() + static_cast<std::ptrdiff_t>(index_), args_.end()};
  }

  std::string value(const std::string& option, const std::optional<std::string>& inlineValue) {
    if (inlineValue) return *inlineValue;
    if (done()) throw OptionError(option + " needs a value");
    return take();
  }

 private:
  const std::vector<std::string>& args_;
  size_t index_ = 0;
};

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
  for (const std::string& w : words) tail += " " + w;
  if (tail.size() > kMaxCommandTail) {
    throw OptionError("the DOS command tail is " + std::to_string(tail.size()) +
                      " characters long; DOS keeps at most " + std::to_string(kMaxCommandTail));
  }
  return tail;
}

void checkFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    throw OptionError("--dir " + dir.string() + ": no such folder");
  }
}

}  // namespace

std::optional<double> parseTimeOfDay(const std::string& text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const auto hours = parseWholeNumber(text.substr(0, 2));
  const auto minutes = parseWholeNumber(text.substr(3, 2));
  const auto seconds = parseWholeNumber(text.substr(6, 2));
  if (!hours || !minutes || !seconds) return std::nullopt;
  if (*hours < 0 || *hours > 23 || *minutes < 0 || *minutes > 59 || *seconds < 0 || *seconds > 59) {
    return std::nullopt;
  }
  return *hours * 3600.0 + *minutes * 60.0 + *seconds;
}

Options parseOptions(const std::vector<std::string>& args) {
  Options options;
  std::string adapter = "vga";
  bool mouse = true;
  ArgumentReader reader(args);
  while (!reader.done()) {
    const std::string& next = reader.peek();
    if (next == "--") {
      reader.take();
      break;
    }
    if (next.size() < 2 || next[0] != '-') break;
    std::string option = reader.take();
    std::optional<std::string> inlineValue;
    if (const size_t eq = option.find('='); eq != std::string::npos && option.starts_with("--")) {
      inlineValue = option.substr(eq + 1);
      option.resize(eq);
    }
    const auto value = [&] { return reader.value(option, inlineValue); };
    const auto noValue = [&] {
      if (inlineValue) throw OptionError(option + " takes no value");
    };
    if (option == "--adapter") {
      adapter = value();
      namedOrError<pc::Profile>(adapter);
    } else if (option == "--speed") {
      options.speed = namedOrError<pc::SpeedProfile>(value());
    } else if (option == "--dir") {
      options.dir = value();
      checkFolder(options.dir);
    } else if (option == "--script") {
      options.script = value();
    } else if (option == "--time") {
      const std::string text = value();
      options.timeOfDay = parseTimeOfDay(text);
      if (!options.timeOfDay)
        throw OptionError("--time " + text + ": expected HH:MM:SS, 00:00:00 to 23:59:59");
    } else if (option == "--scale") {
      const std::string text = value();
      const auto scale = parseWholeNumber(text);
      if (!scale || *scale < 1 || *scale > kMaxScale) {
        throw OptionError("--scale " + text + ": expected a whole number from 1 to " +
                          std::to_string(kMaxScale));
      }
      options.scale = *scale;
    } else if (option == "--no-mouse") {
      noValue();
      mouse = false;
    } else if (option == "--turbo") {
      noValue();
      options.turbo = true;
    } else if (option == "--headless") {
      noValue();
      options.headless = true;
    } else if (option == "--help" || option == "-h") {
      noValue();
      options.help = true;
    } else if (option == "--version") {
      noValue();
      options.version = true;
    } else {
      throw OptionError("unknown option " + option);
    }
  }
  options.profile = pc::Profile::named(adapter).withMouse(mouse);
  options.commandTail = joinTail(reader.rest());
  return options;
}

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
         "  --scale N        whole-number scaling, the window opening at N x 640 x 480\n"
         "                   (default: the picture fills a 4:3 window)\n"
         "  --help           this text\n"
         "  --version        the program's version\n"
         "\n"
         "In the window: F12 saves a screenshot to the working directory; closing\n"
         "the window or Alt+F4 ends the program.\n";
}

}  // namespace mq::host
