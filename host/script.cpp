// Parsing of input scripts: words and quoted texts per line, then one
// command per line with its arguments checked.
#include "host/script.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace mq::host {
namespace {

using pc::Key;

// The quoted flag outlives the quotes because parseWords needs it: it refuses a quoted command
// word and wants quotes around the text of `type`.
struct Word {
  std::string text;
  bool quoted = false;
};

// A line's words; '#' outside quotes starts a comment. Inside quotes \" and
// \\ stand for a quote and a backslash.
struct SplitLine {
  std::vector<Word> words;
  std::string error;
};

// An unclosed quote returns at once with the words before it still in the result, so a caller must
// look at error before words. A blank or comment-only line gives neither words nor an error.
SplitLine splitLine(std::string_view line) {
  SplitLine result;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Word word{"", true};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) d = line[i++];
        word.text.push_back(d);
      }
      if (!closed) {
        result.error = "missing closing quote";
        return result;
      }
      result.words.push_back(std::move(word));
    } else {
      Word word;
      // A bare word ends at a blank or at '#', but not at a quote: ab"c is one word with the quote
      // in it, while a#b is the word a and a comment.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
             line[i] != '#') {
        word.text.push_back(line[i++]);
      }
      result.words.push_back(std::move(word));
    }
  }
  return result;
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    // Only A to Z change, whatever the locale; other bytes pass through as they are.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr std::array kNamedKeys{
    NamedKey{"esc", Key::Escape},
    NamedKey{"enter", Key::Enter},
    NamedKey{"space", Key::Space},
    NamedKey{"tab", Key::Tab},
    NamedKey{"backspace", Key::Backspace},
    NamedKey{"up", Key::Up},
    NamedKey{"down", Key::Down},
    NamedKey{"left", Key::Left},
    NamedKey{"right", Key::Right},
    NamedKey{"home", Key::Home},
    NamedKey{"end", Key::End},
    NamedKey{"pgup", Key::PageUp},
    NamedKey{"pgdn", Key::PageDown},
    NamedKey{"ins", Key::Insert},
    NamedKey{"del", Key::Delete},
    NamedKey{"f1", Key::F1},
    NamedKey{"f2", Key::F2},
    NamedKey{"f3", Key::F3},
    NamedKey{"f4", Key::F4},
    NamedKey{"f5", Key::F5},
    NamedKey{"f6", Key::F6},
    NamedKey{"f7", Key::F7},
    NamedKey{"f8", Key::F8},
    NamedKey{"f9", Key::F9},
    NamedKey{"f10", Key::F10},
};

// Expects a name already in lower case. Letters and digits are reached by offset, "c" being Key::A
// + 2, so the enumerators from Key::A and from Key::Digit0 must stay consecutive and in order.
std::optional<Key> plainKey(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'a'));
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0'));
  }
  for (const NamedKey& k : kNamedKeys) {
    if (k.name == name) return k.key;
  }
  return std::nullopt;
}

std::optional<double> parseSeconds(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The number must fill the whole word, so "1.5s" is refused. from_chars also reads "inf" and
  // "nan", hence the test for finite. A negative value gets through here and is refused by the
  // caller.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> parseCoordinate(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // A number too large for int sets ec, so it is refused like any other bad text instead of
  // wrapping.
  if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

std::optional<int> parseButton(const std::string& text) {
  const std::string lower = lowerCase(text);
  if (lower == "left") return 0;
  if (lower == "right") return 1;
  if (lower == "middle") return 2;
  return std::nullopt;
}

bool printable(const std::string& text) {
  // Bytes from 0x80 up fail whether char is signed (below ' ') or unsigned (above '~'). An empty
  // text passes.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

bool endsWithPng(const std::string& file) {
  return file.size() > 4 && lowerCase(file.substr(file.size() - 4)) == ".png";
}

// One command from a line's words; an error message in place of it when bad.
using Parsed = std::variant<script::Command, std::string>;

// Needs at least one word, since words[0] is read unchecked; parseScript skips lines without
// words.
Parsed parseWords(const std::vector<Word>& words) {
  const std::string verb = lowerCase(words[0].text);
  const size_t args = words.size() - 1;
  // No bounds check: use arg(i) only after args has shown that the word is there, as each command
  // below does.
  const auto arg = [&](size_t i) { return words[i + 1].text; };
  // The message puts one pair of quotes around form, so a form with alternatives closes and
  // reopens them itself: alt down\" or \"alt up prints as "alt down" or "alt up".
  const auto wrongCount = [&](const std::string& form) {
    return verb + ": expected \"" + form + "\"";
  };

  if (words[0].quoted) return "expected a command, found a quoted text";
  if (verb == "wait") {
    if (args != 1) return wrongCount("wait SECONDS");
    const auto seconds = parseSeconds(arg(0));
    if (!seconds || *seconds < 0) return "wait: \"" + arg(0) + "\" is not a number of seconds";
    // The limit also keeps the player's conversion to nanoseconds in range: 1e6 s is 1e15 ns, far
    // below the 9.2e18 that a signed 64-bit integer holds.
    if (*seconds > kMaxWaitSeconds) return "wait: at most 1000000 seconds";
    return script::Wait{*seconds};
  }
  if (verb == "key") {
    if (args != 1) return wrongCount("key NAME");
    const auto stroke = parseKeyName(arg(0));
    if (!stroke) return "key: unknown key \"" + arg(0) + "\"";
    return *stroke;
  }
  if (verb == "type") {
    if (args != 1 || !words[1].quoted) return wrongCount("type \"TEXT\"");
    if (!printable(arg(0))) return "type: only printable ASCII characters can be typed";
    return script::TypeText{arg(0)};
  }
  if (verb == "alt") {
    // A wrong number of arguments leaves the state empty, so it ends in the same message as a
    // wrong word.
    const std::string state = args == 1 ? lowerCase(arg(0)) : "";
    if (state != "down" && state != "up") return wrongCount("alt down\" or \"alt up");
    return script::AltKey{state == "down"};
  }
  if (verb == "mouse") {
    const std::string action = args >= 1 ? lowerCase(arg(0)) : "";
    if (action == "move") {
      if (args != 3) return wrongCount("mouse move X Y");
      const auto x = parseCoordinate(arg(1));
      const auto y = parseCoordinate(arg(2));
      if (!x || !y) return "mouse move: X and Y must be whole numbers from 0";
      return script::MouseMove{*x, *y};
    }
    if (action == "down" || action == "up") {
      // A wrong count and an unknown button both come out as no button and share one message.
      const auto button = args == 2 ? parseButton(arg(1)) : std::nullopt;
      if (!button) return wrongCount("mouse " + action + " left|right");
      return script::MouseButton{*button, action == "down"};
    }
    return wrongCount("mouse move X Y\", \"mouse down BUTTON\" or \"mouse up BUTTON");
  }
  if (verb == "snap") {
    if (args != 1 || !endsWithPng(arg(0))) return wrongCount("snap FILE.png");
    return script::Snap{arg(0)};
  }
  if (verb == "quit") {
    if (args != 0) return wrongCount("quit");
    return script::Quit{};
  }
  return "unknown command \"" + words[0].text + "\"";
}

}  // namespace

// "Alt+Shift+F4" is lowered, loses alt+ and then shift+, and leaves "f4" for plainKey. In
// "alt+alt+f" the second alt+ is not taken off, so plainKey sees "alt+f" and the name is unknown.
std::optional<script::KeyStroke> parseKeyName(std::string_view name) {
  std::string rest = lowerCase(name);
  script::KeyStroke stroke;
  // Each prefix at most once, in any order.
  for (;;) {
    if (rest.starts_with("alt+") && !stroke.modifiers.alt) {
      stroke.modifiers.alt = true;
    } else if (rest.starts_with("shift+") && !stroke.modifiers.shift) {
      stroke.modifiers.shift = true;
    } else if (rest.starts_with("ctrl+") && !stroke.modifiers.ctrl) {
      stroke.modifiers.ctrl = true;
    } else {
      break;
    }
    // The first '+' ends the prefix just matched: "ctrl+home" becomes "home".
    rest.erase(0, rest.find('+') + 1);
  }
  const auto key = plainKey(rest);
  if (!key) return std::nullopt;
  stroke.key = *key;
  return stroke;
}

namespace {

// Returns a copy, so the stored line doesn't depend on the script's text staying alive. The '\r'
// of a CRLF line end goes too.
std::string trimmed(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return std::string(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
}

}  // namespace

// A bad line is recorded and parsing goes on, so one call reports the errors of the whole script.
// Blank and comment lines count in the line numbers.
Script parseScript(std::string_view text) {
  Script script;
  int lineNumber = 0;
  size_t start = 0;
  // With <=, the piece after the last newline is a line too, even when empty. For "a\nb", size 3,
  // start runs 0, 2, 4: at the last line end is 3, and end + 1 leaves the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    const SplitLine split = splitLine(text.substr(start, end - start));
    if (!split.error.empty()) {
      script.errors.push_back({lineNumber, split.error});
    } else if (!split.words.empty()) {
      Parsed parsed = parseWords(split.words);
      if (auto* command = std::get_if<script::Command>(&parsed)) {
        script.commands.push_back(
            {lineNumber, std::move(*command), trimmed(text.substr(start, end - start))});
      } else {
        script.errors.push_back({lineNumber, std::get<std::string>(parsed)});
      }
    }
    start = end + 1;
  }
  return script;
}

}  // namespace mq::host
