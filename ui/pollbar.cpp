// PULLDNMS's idle bar, PollMenuBar: Alt with a title's hot key, a button held
// on a title, and the keyboard mode that a lone tap of Alt starts.
#include <cctype>

#include "basic/text.hpp"
#include "input/input.hpp"
#include "ui/pulldnms.hpp"
#include "ui/pulldnms_state.hpp"

namespace mq::ui {
namespace {

using detail::PulldownState;

// Enter and Escape arrive as one-character keys, the scan codes as the last character of a longer
// key. keyboardMode negates the scan codes, so Up (-72) cannot be taken for the letter H (72).
constexpr int kEnter = 13, kEscape = 27;
constexpr int kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77, kScanDelete = 83;

void highlightSelection(const MenuTextTable& text, const MenuStateTable& state, PulldownState& s) {
  input::MouseHide();
  // BarColumn still holds the old title's column here, so that title must be repainted before the
  // column is overwritten below.
  if (s.PrevBarSelection != s.BarSelection && s.BarColumn != 0) {
    detail::drawTitle(text, state, s.PrevBarSelection, s.BarColumn,
                      video::VideoData[video::kSlotBarColour]);
  }
  s.PrevBarSelection = s.BarSelection;
  s.BarColumn = static_cast<int16_t>(detail::titleColumn(text, state, s.BarSelection) - 1);
  detail::drawTitle(text, state, s.BarSelection, s.BarColumn,
                    video::VideoData[video::kSlotSelectedColour]);
  input::MouseShow();
}

void endMode(const MenuTextTable& text, const MenuStateTable& state, PulldownState& s) {
  s.BarActive = false;
  DrawMenuBar(text, state);
}

// A title's index is the position of its scan code in HotKeyCodes; -1 means that the key chooses
// no title.
int hotKeyChoice(const std::string& key, const PulldownState& s) {
  if (key.size() != 2) return -1;
  const size_t found = s.HotKeyCodes.find(key[1]);
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

int mouseChoice(const MenuTextTable& text, const MenuStateTable& state, PulldownState& s) {
  int16_t x = 0, y = 0, buttons = 0;
  input::MousePosition(x, y, buttons);
  if (buttons == 0) return -1;
  s.LastMenu = static_cast<int16_t>(text.menuUpper());
  // Only the top eight pixel rows of the bar count, whatever the cell height.
  if (y / 8 + 1 != 1) return -1;
  // Pixels become text columns counted from 1: x = 79 gives 79 / 8 + 1 = 10.
  return detail::titleAtColumn(text, state, x / 8 + 1);
}

// Follows one tap of Alt over several polls: the first poll with Alt down arms it, and the release
// starts keyboard mode, or ends it if it was on.
void trackAlt(std::string& key, const MenuTextTable& text, const MenuStateTable& state,
              PulldownState& s) {
  if (input::AltKeyDown() != 0) {
    if (!s.AltTapPending) {
      s.AltTapPending = true;
    } else if (!key.empty()) {
      s.AltTapPending = false;
      // Alt may still be down at the next poll and arm the tap again; this flag makes the release
      // end the mode instead of starting it.
      s.KeyDuringAlt = true;
    }
  } else if (s.AltTapPending) {
    s.AltTapPending = false;
    if (!key.empty() || s.BarActive || s.KeyDuringAlt || input::KeysWaiting() != 0) {
      endMode(text, state, s);
      s.KeyDuringAlt = false;
    } else {
      s.BarActive = true;
      s.BarSelection = 0;
      s.PrevBarSelection = 0;
      highlightSelection(text, state, s);
    }
  }
}

// If two titles share a letter, the one with the lower index wins.
int firstTitleWithLetter(const MenuTextTable& text, const MenuStateTable& state, char letter) {
  for (int t = 0; t <= text.menuUpper(); ++t) {
    if (detail::hotKeyLetter(text(0, t), state(0, t)) == letter) return t;
  }
  return -1;
}

// Needs a non-empty key. Returns the chosen title or -1. A key that chooses or moves is cleared;
// one that ends the mode stays in the string for the caller.
int keyboardMode(std::string& key, const MenuTextTable& text, const MenuStateTable& state,
                 PulldownState& s) {
  int code = 0;
  if (key.size() == 1) {
    key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    code = static_cast<unsigned char>(key[0]);
  } else {
    code = -static_cast<unsigned char>(key.back());
  }
  const int last = s.LastMenu;
  if (code == kEnter || code == -kScanUp || code == -kScanDown) {
    key.clear();
    return s.BarSelection;
  }
  if (code == kEscape || code == -kScanDelete) {
    endMode(text, state, s);
  } else if (code >= 32 && code <= 255) {
    const int t = firstTitleWithLetter(text, state, key[0]);
    if (t >= 0) {
      key.clear();
      return t;
    }
    endMode(text, state, s);
  } else if (code == -kScanLeft || code == -kScanRight) {
    // Wraps at both ends: with last = 8, right from 8 goes to 0 and left from 0 goes to 8.
    int next = s.BarSelection + (code == -kScanLeft ? -1 : 1);
    if (next < 0) next = last;
    if (next > last) next = 0;
    s.BarSelection = static_cast<int16_t>(next);
    highlightSelection(text, state, s);
    key.clear();
  } else {
    endMode(text, state, s);
  }
  return -1;
}

}  // namespace

// Called repeatedly while the bar is idle. A held button on a title overrides a hot key, and Alt
// taps and keyboard mode are looked at only when neither has chosen. Returns the title's index, or
// -1 for no choice yet.
int16_t PollMenuBar(std::string& key, const MenuTextTable& menuText,
                    const MenuStateTable& menuState) {
  pc::machine().chargeRoutineCall();
  PulldownState& s = detail::pulldown();
  int choice = hotKeyChoice(key, s);
  const int clicked = mouseChoice(menuText, menuState, s);
  if (clicked >= 0) choice = clicked;
  // Once set, this stays non-zero until Alt is seen released, so the Alt press that belonged to a
  // choice is not counted as a new tap.
  if (s.AltHeldAfterChoice != 0) s.AltHeldAfterChoice = input::AltKeyDown();

  if (choice == -1 && s.AltHeldAfterChoice == 0) {
    trackAlt(key, menuText, menuState, s);
    if (s.BarActive && !key.empty()) choice = keyboardMode(key, menuText, menuState, s);
  }
  if (choice >= 0) {
    endMode(menuText, menuState, s);
    // Without this, letting go of Alt after a hot key would count as a lone tap and start keyboard
    // mode.
    s.AltTapPending = false;
    basic::Locate(std::nullopt, std::nullopt, 1);
  }
  return static_cast<int16_t>(choice);
}

}  // namespace mq::ui
