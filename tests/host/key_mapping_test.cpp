// Host keys to the machine's keys and shift flags.
#include "host/key_mapping.hpp"

#include <gtest/gtest.h>

namespace mq::host {
namespace {

using pc::Key;

// Checks with tables how an SDL key code and its modifier bits are sorted into three results: a
// key for the emulated machine, shift flags, and a command for the window itself. An empty
// optional means that the function in question has no use for the key. The three functions are
// called separately here, so a key such as F12 appears in two tables, giving no machine key but a
// window command.
struct KeyCase {
  SDL_Keycode code;
  Uint16 mod;
  std::optional<Key> key;
};

TEST(KeyMapping, HostKeysBecomeTheMachinesKeys) {
  // Letters and digits keep their key whatever the modifier, as the shift state travels
  // separately. The keypad depends on Num Lock: its 8 is the digit 8 with KMOD_NUM and the Up key
  // without it, and its 5 without Num Lock gives nothing.
  const KeyCase cases[] = {
      {SDLK_a, KMOD_NONE, Key::A},
      {SDLK_z, KMOD_LSHIFT, Key::Z},
      {SDLK_f, KMOD_LALT, Key::F},
      {SDLK_0, KMOD_NONE, Key::Digit0},
      {SDLK_9, KMOD_RALT, Key::Digit9},
      {SDLK_ESCAPE, KMOD_NONE, Key::Escape},
      {SDLK_RETURN, KMOD_NONE, Key::Enter},
      {SDLK_KP_ENTER, KMOD_NONE, Key::Enter},
      {SDLK_BACKSPACE, KMOD_NONE, Key::Backspace},
      {SDLK_TAB, KMOD_LSHIFT, Key::Tab},
      {SDLK_SPACE, KMOD_NONE, Key::Space},
      {SDLK_UP, KMOD_NONE, Key::Up},
      {SDLK_DOWN, KMOD_NONE, Key::Down},
      {SDLK_LEFT, KMOD_NONE, Key::Left},
      {SDLK_RIGHT, KMOD_NONE, Key::Right},
      {SDLK_HOME, KMOD_NONE, Key::Home},
      {SDLK_END, KMOD_NONE, Key::End},
      {SDLK_PAGEUP, KMOD_NONE, Key::PageUp},
      {SDLK_PAGEDOWN, KMOD_NONE, Key::PageDown},
      {SDLK_INSERT, KMOD_NONE, Key::Insert},
      {SDLK_DELETE, KMOD_LCTRL, Key::Delete},
      {SDLK_F1, KMOD_NONE, Key::F1},
      {SDLK_F10, KMOD_LALT, Key::F10},
      {SDLK_MINUS, KMOD_NONE, Key::Minus},
      {SDLK_SLASH, KMOD_NONE, Key::Slash},
      {SDLK_QUOTE, KMOD_NONE, Key::Apostrophe},
      {SDLK_KP_8, KMOD_NUM, Key::Digit8},
      {SDLK_KP_8, KMOD_NONE, Key::Up},
      {SDLK_KP_5, KMOD_NONE, std::nullopt},
      // The modifier keys alone give no key, only shift flags.
      {SDLK_LALT, KMOD_LALT, std::nullopt},
      {SDLK_RALT, KMOD_RALT, std::nullopt},
      {SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
      {SDLK_RCTRL, KMOD_RCTRL, std::nullopt},
      // Keys the machine's keyboard lacks; F12 is the host's screenshot key.
      {SDLK_F11, KMOD_NONE, std::nullopt},
      {SDLK_F12, KMOD_NONE, std::nullopt},
      {SDLK_CAPSLOCK, KMOD_NONE, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(translateKey(c.code, c.mod), c.key) << SDL_GetKeyName(c.code) << " mod " << c.mod;
  }
}

TEST(KeyMapping, EitherModifierKeySetsItsShiftFlag) {
  struct FlagCase {
    Uint16 mod;
    bool shift, ctrl, alt;
  };
  // The left and right keys fold into one flag, and flags combine: left Alt, left Shift and right
  // Ctrl together set all three. Num Lock and Caps Lock set none.
  const FlagCase cases[] = {
      {KMOD_NONE, false, false, false},
      {KMOD_LSHIFT, true, false, false},
      {KMOD_RSHIFT, true, false, false},
      {KMOD_LCTRL, false, true, false},
      {KMOD_RCTRL, false, true, false},
      {KMOD_LALT, false, false, true},
      {KMOD_RALT, false, false, true},
      {KMOD_LALT | KMOD_LSHIFT | KMOD_RCTRL, true, true, true},
      {KMOD_NUM | KMOD_CAPS, false, false, false},
  };
  for (const FlagCase& c : cases) {
    const pc::KeyModifiers m = translateModifiers(c.mod);
    EXPECT_EQ(m.shift, c.shift) << c.mod;
    EXPECT_EQ(m.ctrl, c.ctrl) << c.mod;
    EXPECT_EQ(m.alt, c.alt) << c.mod;
  }
}

TEST(KeyMapping, TheWindowKeepsItsOwnKeys) {
  struct Case {
    SDL_Keycode code;
    Uint16 mod;
    std::optional<WindowKey> key;
  };
  // The modifier decides here: F4 quits only with Alt, and Enter switches to full screen only with
  // Alt, from the main keys or the keypad. F12 alone takes a screenshot and with Alt switches
  // turbo, while Pause works with or without Alt.
  const Case cases[] = {
      {SDLK_F4, KMOD_LALT, WindowKey::Quit},
      {SDLK_F4, KMOD_NONE, std::nullopt},  // the program's F4
      {SDLK_x, KMOD_LALT, std::nullopt},
      {SDLK_RETURN, KMOD_RALT, WindowKey::Fullscreen},
      {SDLK_KP_ENTER, KMOD_LALT, WindowKey::Fullscreen},
      {SDLK_RETURN, KMOD_NONE, std::nullopt},
      {SDLK_F12, KMOD_NONE, WindowKey::Screenshot},
      {SDLK_F12, KMOD_LALT, WindowKey::Turbo},
      {SDLK_F11, KMOD_NONE, std::nullopt},
      {SDLK_PAUSE, KMOD_NONE, WindowKey::Pause},
      {SDLK_PAUSE, KMOD_LALT, WindowKey::Pause},
  };
  for (const Case& c : cases) {
    // The message prints the raw key code and modifier bits, which pick out the failing row.
    EXPECT_EQ(windowKey(c.code, c.mod), c.key) << c.code << " " << c.mod;
  }
}

}  // namespace
}  // namespace mq::host
