// The headless runner's input script: one command per line, '#' starts a
// comment. Parsing only; host/script_player.hpp plays it. Depends on the
// machine's key names (pc/keyboard.hpp).
//
//   wait 1.5            emulated seconds
//   key alt+f           a press and release: letters, digits, esc, enter,
//                       space, tab, backspace, up, down, left, right, home,
//                       end, pgup, pgdn, ins, del, f1..f10, with alt+,
//                       shift+ and ctrl+ in front
//   type "dir *.pcx"    characters as typed on a US keyboard
//   alt down / alt up   the Alt key alone (a shift-flag change)
//   mouse move 320 175  in the current mode's mouse coordinates
//   mouse down left     left, right or middle; mouse up likewise
//   snap title.png      a PNG of the screen, relative to the working directory
//   quit                ends the program
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pc/keyboard.hpp"

namespace mq::host {

namespace script {
struct Wait {
  double seconds = 0;
};
struct KeyStroke {
  pc::Key key{};
  pc::KeyModifiers modifiers;
};
struct TypeText {
  std::string text;
};
struct AltKey {
  bool down = false;
};
struct MouseMove {
  int x = 0;
  int y = 0;
};
struct MouseButton {
  int button = 0;  // 0 left, 1 right, 2 middle, as the driver numbers them
  bool down = false;
};
struct Snap {
  std::string file;
};
struct Quit {};

using Command = std::variant<Wait, KeyStroke, TypeText, AltKey, MouseMove, MouseButton, Snap, Quit>;
}  // namespace script

struct ScriptLine {
  int line = 0;  // from 1
  script::Command command;
  std::string text;  // the line as written, for messages
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct Script {
  std::vector<ScriptLine> commands;
  std::vector<ScriptError> errors;  // empty when the whole script is good
};

// The longest wait a script may ask for, in emulated seconds.
constexpr double kMaxWaitSeconds = 1e6;

// Parses a whole script; every bad line gives one error, in line order.
Script parseScript(std::string_view text);

// A key name of the script ("alt+f", "pgdn"); none when unknown.
std::optional<script::KeyStroke> parseKeyName(std::string_view name);

}  // namespace mq::host
