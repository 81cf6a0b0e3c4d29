// Input scripts: good lines become their commands, bad lines are reported
// with their line numbers.
#include "host/script.hpp"

#include <gtest/gtest.h>

namespace mq::host {
namespace {

using pc::Key;

// Turns a parsed command into a line of text, so that the tables below can compare commands of
// different types as strings. The visitor has an overload for each kind of command; a new kind
// without one would not compile.
std::string describe(const script::Command& command) {
  struct Describe {
    std::string operator()(const script::Wait& w) const {
      // std::to_string writes a floating-point number with six decimals, hence "wait 1.500000" for
      // "wait 1.5".
      return "wait " + std::to_string(w.seconds);
    }
    std::string operator()(const script::KeyStroke& k) const {
      // Modifiers come out in the fixed order alt, shift, ctrl, whatever order the script used:
      // "ctrl+shift+home" is described with " shift ctrl".
      return "key " + std::to_string(static_cast<int>(k.key)) + (k.modifiers.alt ? " alt" : "") +
             (k.modifiers.shift ? " shift" : "") + (k.modifiers.ctrl ? " ctrl" : "");
    }
    std::string operator()(const script::TypeText& t) const { return "type [" + t.text + "]"; }
    std::string operator()(const script::AltKey& a) const { return a.down ? "alt down" : "alt up"; }
    std::string operator()(const script::MouseMove& m) const {
      return "move " + std::to_string(m.x) + " " + std::to_string(m.y);
    }
    std::string operator()(const script::MouseButton& b) const {
      return "button " + std::to_string(b.button) + (b.down ? " down" : " up");
    }
    std::string operator()(const script::Snap& s) const { return "snap " + s.file; }
    std::string operator()(const script::Quit&) const { return "quit"; }
  };
  return std::visit(Describe{}, command);
}

// Builds the text describe gives for a keystroke. The modifiers need a leading space and must
// stand in describe's order.
std::string keyText(Key key, const char* modifiers = "") {
  return "key " + std::to_string(static_cast<int>(key)) + modifiers;
}

// A script of one line and the text describe must give for its single command.
struct GoodLine {
  const char* line;
  std::string command;
};

TEST(Script, GoodLinesBecomeTheirCommands) {
  // Besides the plain forms, these cover upper and lower case, extra blanks, a trailing comment,
  // and a # or an escaped quote inside quoted text, which belong to the text. Buttons are numbered
  // left 0, right 1, middle 2.
  const GoodLine cases[] = {
      {"wait 1.5", "wait 1.500000"},
      {"  WAIT   0  # start at once", "wait 0.000000"},
      {"key a", keyText(Key::A)},
      {"key Z", keyText(Key::Z)},
      {"key 7", keyText(Key::Digit7)},
      {"key esc", keyText(Key::Escape)},
      {"key enter", keyText(Key::Enter)},
      {"key pgdn", keyText(Key::PageDown)},
      {"key del", keyText(Key::Delete)},
      {"key f10", keyText(Key::F10)},
      {"key alt+f", keyText(Key::F, " alt")},
      {"key ctrl+shift+home", keyText(Key::Home, " shift ctrl")},
      {"key alt+ctrl+del", keyText(Key::Delete, " alt ctrl")},
      {"type \"dir *.pcx\"", "type [dir *.pcx]"},
      {"type \"say \\\"hi\\\" # not a comment\"", "type [say \"hi\" # not a comment]"},
      {"type \"\"", "type []"},
      {"alt down", "alt down"},
      {"alt UP", "alt up"},
      {"mouse move 320 175", "move 320 175"},
      {"mouse down left", "button 0 down"},
      {"mouse up right", "button 1 up"},
      {"mouse down middle", "button 2 down"},
      {"snap title.png", "snap title.png"},
      {"snap \"shots/the title.PNG\"", "snap shots/the title.PNG"},
      {"quit", "quit"},
  };
  for (const GoodLine& c : cases) {
    const Script script = parseScript(c.line);
    // These two checks end the test on failure, because the line after them reads the first
    // command, which would not exist.
    ASSERT_TRUE(script.errors.empty()) << c.line << ": " << script.errors[0].message;
    ASSERT_EQ(script.commands.size(), 1u) << c.line;
    EXPECT_EQ(describe(script.commands[0].command), c.command) << c.line;
  }
}

struct BadLine {
  const char* line;
  const char* message;  // a part of the message
};

TEST(Script, BadLinesAreReportedWithWhatIsWrong) {
  // In the case with "tab", C++ has already turned \t into a real tab character, which is what the
  // parser must refuse. "alt+alt+x" shows that a modifier may not be repeated, and "inf" that an
  // infinite wait is no number of seconds.
  const BadLine cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"wait", "expected \"wait SECONDS\""},
      {"wait soon", "not a number of seconds"},
      {"wait -1", "not a number of seconds"},
      {"wait inf", "not a number of seconds"},
      {"wait 2000000", "at most"},
      {"wait 1 2", "expected \"wait SECONDS\""},
      {"key", "expected \"key NAME\""},
      {"key f11", "unknown key \"f11\""},
      {"key alt+", "unknown key"},
      {"key alt+alt+x", "unknown key"},
      {"key hyper+x", "unknown key"},
      {"key ab", "unknown key"},
      {"type hello", "expected \"type \"TEXT\"\""},
      {"type \"open", "missing closing quote"},
      {"type \"tab\there\"", "printable ASCII"},
      {"alt", "alt down"},
      {"alt sideways", "alt down"},
      {"mouse", "mouse move X Y"},
      {"mouse move 10", "mouse move X Y"},
      {"mouse move -1 5", "whole numbers"},
      {"mouse move 1.5 5", "whole numbers"},
      {"mouse down", "mouse down left|right"},
      {"mouse up thumb", "mouse up left|right"},
      {"snap", "snap FILE.png"},
      {"snap picture.bmp", "snap FILE.png"},
      {"quit now", "expected \"quit\""},
      {"\"key\" a", "expected a command"},
  };
  for (const BadLine& c : cases) {
    const Script script = parseScript(c.line);
    // Exactly one error is expected for a bad line, so one mistake must not set off a second
    // message.
    ASSERT_EQ(script.errors.size(), 1u) << c.line;
    EXPECT_EQ(script.errors[0].line, 1) << c.line;
    EXPECT_NE(script.errors[0].message.find(c.message), std::string::npos)
        << c.line << " gave: " << script.errors[0].message;
    // A line with an error must not also yield a command.
    EXPECT_TRUE(script.commands.empty()) << c.line;
  }
}

TEST(Script, EveryBadLineIsReportedWithItsNumber) {
  const Script script = parseScript(
      "# a title screen tour\n"
      "\n"
      "wait 2\n"
      "kee enter\r\n"
      "key enter  # go\n"
      "mouse move x y\n"
      "snap end.png");
  ASSERT_EQ(script.errors.size(), 2u);
  EXPECT_EQ(script.errors[0].line, 4);
  EXPECT_EQ(script.errors[1].line, 6);
  // Good lines are still parsed after a bad one, and their commands keep the numbers of their own
  // lines, 3, 5 and 7, rather than their positions among the commands.
  ASSERT_EQ(script.commands.size(), 3u);
  EXPECT_EQ(script.commands[0].line, 3);
  EXPECT_EQ(script.commands[1].line, 5);
  EXPECT_EQ(script.commands[2].line, 7);
}

}  // namespace
}  // namespace mq::host
