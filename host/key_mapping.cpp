// The table of host keys and the machine's keys they stand for.
#include "host/key_mapping.hpp"

#include <array>

namespace mq::host {
namespace {

using pc::Key;

struct KeyPair {
  SDL_Keycode code;
  Key key;
};

// Searched from the top by host code. Two host keys may share one machine key, as Return and the
// keypad's Enter do. Letters and the upper digit row are missing because translateKey computes
// them.
constexpr std::array kKeys{
    KeyPair{SDLK_ESCAPE, Key::Escape},
    KeyPair{SDLK_RETURN, Key::Enter},
    KeyPair{SDLK_KP_ENTER, Key::Enter},
    KeyPair{SDLK_BACKSPACE, Key::Backspace},
    KeyPair{SDLK_TAB, Key::Tab},
    KeyPair{SDLK_SPACE, Key::Space},
    KeyPair{SDLK_UP, Key::Up},
    KeyPair{SDLK_DOWN, Key::Down},
    KeyPair{SDLK_LEFT, Key::Left},
    KeyPair{SDLK_RIGHT, Key::Right},
    KeyPair{SDLK_HOME, Key::Home},
    KeyPair{SDLK_END, Key::End},
    KeyPair{SDLK_PAGEUP, Key::PageUp},
    KeyPair{SDLK_PAGEDOWN, Key::PageDown},
    KeyPair{SDLK_INSERT, Key::Insert},
    KeyPair{SDLK_DELETE, Key::Delete},
    KeyPair{SDLK_F1, Key::F1},
    KeyPair{SDLK_F2, Key::F2},
    KeyPair{SDLK_F3, Key::F3},
    KeyPair{SDLK_F4, Key::F4},
    KeyPair{SDLK_F5, Key::F5},
    KeyPair{SDLK_F6, Key::F6},
    KeyPair{SDLK_F7, Key::F7},
    KeyPair{SDLK_F8, Key::F8},
    KeyPair{SDLK_F9, Key::F9},
    KeyPair{SDLK_F10, Key::F10},
    KeyPair{SDLK_MINUS, Key::Minus},
    KeyPair{SDLK_EQUALS, Key::Equals},
    KeyPair{SDLK_LEFTBRACKET, Key::LeftBracket},
    KeyPair{SDLK_RIGHTBRACKET, Key::RightBracket},
    KeyPair{SDLK_SEMICOLON, Key::Semicolon},
    KeyPair{SDLK_QUOTE, Key::Apostrophe},
    KeyPair{SDLK_BACKQUOTE, Key::Grave},
    KeyPair{SDLK_BACKSLASH, Key::Backslash},
    KeyPair{SDLK_COMMA, Key::Comma},
    KeyPair{SDLK_PERIOD, Key::Period},
    KeyPair{SDLK_SLASH, Key::Slash},
    KeyPair{SDLK_KP_MINUS, Key::Minus},
};

// The keypad's digit keys: digits with Num Lock, the cursor keys without.
struct KeypadPair {
  SDL_Keycode code;
  Key digit;
  // Empty for the 5, which gives no key at all without Num Lock.
  std::optional<Key> cursor;
};

constexpr std::array kKeypad{
    KeypadPair{SDLK_KP_0, Key::Digit0, Key::Insert},
    KeypadPair{SDLK_KP_1, Key::Digit1, Key::End},
    KeypadPair{SDLK_KP_2, Key::Digit2, Key::Down},
    KeypadPair{SDLK_KP_3, Key::Digit3, Key::PageDown},
    KeypadPair{SDLK_KP_4, Key::Digit4, Key::Left},
    KeypadPair{SDLK_KP_5, Key::Digit5, std::nullopt},
    KeypadPair{SDLK_KP_6, Key::Digit6, Key::Right},
    KeypadPair{SDLK_KP_7, Key::Digit7, Key::Home},
    KeypadPair{SDLK_KP_8, Key::Digit8, Key::Up},
    KeypadPair{SDLK_KP_9, Key::Digit9, Key::PageUp},
};

}  // namespace

// Says nothing about the window's own keys: Alt+F4 comes out as plain F4 here, so a caller has to
// ask windowKey first to keep such keys from the program.
std::optional<pc::Key> translateKey(SDL_Keycode code, Uint16 modifiers) {
  // Relies on both SDL's letter codes and the Key values running from A to Z without a gap: SDLK_c
  // lies 2 past SDLK_a and gives Key::A + 2. The digits below need the same order from 0 to 9.
  // Reordering the Key enumeration would break both.
  if (code >= SDLK_a && code <= SDLK_z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  }
  for (const KeyPair& pair : kKeys) {
    if (pair.code == code) return pair.key;
  }
  for (const KeypadPair& pad : kKeypad) {
    // Only Num Lock decides here; Shift does not swap digits and cursor keys. The keypad 2 gives
    // Digit2 with Num Lock on and Down with it off.
    if (pad.code == code) return (modifiers & KMOD_NUM) != 0 ? pad.digit : pad.cursor;
  }
  return std::nullopt;
}

pc::KeyModifiers translateModifiers(Uint16 modifiers) {
  // Each KMOD mask joins the bits of the left and the right key, so one bit set is enough;
  // comparing with the whole mask would ask for both keys at once.
  return {.shift = (modifiers & KMOD_SHIFT) != 0,
          .ctrl = (modifiers & KMOD_CTRL) != 0,
          .alt = (modifiers & KMOD_ALT) != 0};
}

// F4 and Enter belong to the window only with Alt held. Without it they give none here and remain
// keys that translateKey knows, while F12 and Pause are taken in either case.
std::optional<WindowKey> windowKey(SDL_Keycode code, Uint16 modifiers) {
  const bool alt = (modifiers & KMOD_ALT) != 0;
  switch (code) {
    case SDLK_F4:
      // The optional is spelled out because the two branches of the conditional need a common
      // type; for F12 both are already WindowKey.
      return alt ? std::optional(WindowKey::Quit) : std::nullopt;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return alt ? std::optional(WindowKey::Fullscreen) : std::nullopt;
    case SDLK_F12:
      return alt ? WindowKey::Turbo : WindowKey::Screenshot;
    case SDLK_PAUSE:
      return WindowKey::Pause;
    default:
      return std::nullopt;
  }
}

}  // namespace mq::host
