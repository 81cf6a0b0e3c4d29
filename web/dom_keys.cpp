// The table of DOM key codes and the machine's keys they stand for.
#include "web/dom_keys.hpp"

#include <array>

namespace mq::web {
namespace {

using pc::Key;

struct KeyPair {
  std::string_view code;
  Key key;
};

// Searched from the top by exact, case-sensitive name. Several names may share a key, as Enter and
// NumpadEnter do, but a repeated name would never get past its first entry.
constexpr std::array kKeys{
    KeyPair{"Escape", Key::Escape},
    KeyPair{"Enter", Key::Enter},
    KeyPair{"NumpadEnter", Key::Enter},
    KeyPair{"Backspace", Key::Backspace},
    KeyPair{"Tab", Key::Tab},
    KeyPair{"Space", Key::Space},
    KeyPair{"ArrowUp", Key::Up},
    KeyPair{"ArrowDown", Key::Down},
    KeyPair{"ArrowLeft", Key::Left},
    KeyPair{"ArrowRight", Key::Right},
    KeyPair{"Home", Key::Home},
    KeyPair{"End", Key::End},
    KeyPair{"PageUp", Key::PageUp},
    KeyPair{"PageDown", Key::PageDown},
    KeyPair{"Insert", Key::Insert},
    KeyPair{"Delete", Key::Delete},
    KeyPair{"F1", Key::F1},
    KeyPair{"F2", Key::F2},
    KeyPair{"F3", Key::F3},
    KeyPair{"F4", Key::F4},
    KeyPair{"F5", Key::F5},
    KeyPair{"F6", Key::F6},
    KeyPair{"F7", Key::F7},
    KeyPair{"F8", Key::F8},
    KeyPair{"F9", Key::F9},
    KeyPair{"F10", Key::F10},
    KeyPair{"Minus", Key::Minus},
    KeyPair{"Equal", Key::Equals},
    KeyPair{"BracketLeft", Key::LeftBracket},
    KeyPair{"BracketRight", Key::RightBracket},
    KeyPair{"Semicolon", Key::Semicolon},
    KeyPair{"Quote", Key::Apostrophe},
    KeyPair{"Backquote", Key::Grave},
    KeyPair{"Backslash", Key::Backslash},
    KeyPair{"Comma", Key::Comma},
    KeyPair{"Period", Key::Period},
    KeyPair{"Slash", Key::Slash},
    KeyPair{"NumpadSubtract", Key::Minus},
};

// A keypad key with two meanings; cursor is empty where the key has none without Num Lock, as for
// Numpad5.
struct KeypadPair {
  std::string_view code;
  Key digit;
  std::optional<Key> cursor;
};

constexpr std::array kKeypad{
    KeypadPair{"Numpad0", Key::Digit0, Key::Insert},
    KeypadPair{"Numpad1", Key::Digit1, Key::End},
    KeypadPair{"Numpad2", Key::Digit2, Key::Down},
    KeypadPair{"Numpad3", Key::Digit3, Key::PageDown},
    KeypadPair{"Numpad4", Key::Digit4, Key::Left},
    KeypadPair{"Numpad5", Key::Digit5, std::nullopt},
    KeypadPair{"Numpad6", Key::Digit6, Key::Right},
    KeypadPair{"Numpad7", Key::Digit7, Key::Home},
    KeypadPair{"Numpad8", Key::Digit8, Key::Up},
    KeypadPair{"Numpad9", Key::Digit9, Key::PageUp},
};

// "KeyA".."KeyZ" and "Digit0".."Digit9": one letter or digit after a prefix.
std::optional<Key> letterOrDigit(std::string_view code) {
  // The length is tested first, so code[3] is always within the string. The offset relies on
  // Key::A to Key::Z being consecutive and in alphabetical order: "KeyC" gives Key::A + 2.
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    return static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
  }
  // This relies on the digit keys being consecutive from Digit0 upwards: "Digit7" gives Digit0 +
  // 7. A longer name such as "Digit10" fails the length test.
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (code[5] - '0'));
  }
  return std::nullopt;
}

}  // namespace

std::optional<pc::Key> translateDomKey(std::string_view code, bool numLock) {
  // The test asks whether a key is present, not whether its value is nonzero, so an enumerator
  // equal to 0 would still be returned.
  if (auto key = letterOrDigit(code)) return key;
  for (const KeyPair& pair : kKeys) {
    if (pair.code == code) return pair.key;
  }
  for (const KeypadPair& pad : kKeypad) {
    // Both arms become an optional key. "Numpad4" gives Digit4 with Num Lock on and Left with it
    // off; "Numpad5" with it off gives no key at all.
    if (pad.code == code) return numLock ? pad.digit : pad.cursor;
  }
  // Names in neither table end here, among them "ShiftLeft" and "F11".
  return std::nullopt;
}

}  // namespace mq::web
