// The BIOS keyboard: key translation, the circular buffer and its
// pointers, the shift flags and INT 16h.
#include <gtest/gtest.h>

#include "pc/machine.hpp"

namespace {

using mq::pc::Key;
using mq::pc::KeyModifiers;
using mq::pc::Machine;

// Base of the BIOS data area. The buffer pointers are offsets from this segment, so 1Eh in the
// head means the word at kBios + 1Eh.
constexpr uint32_t kBios = Machine::physical(mq::pc::kBiosDataSegment, 0);

// The expected word has the scan code in its high byte and the character in its low byte: 1E61h is
// key 1Eh with 61h, 'a'.
struct KeyCase {
  Key key;
  KeyModifiers modifiers;
  uint16_t expected;
};

// The three flags stand in the order Shift, Ctrl, Alt.
constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{true, false, false};
constexpr KeyModifiers kCtrl{false, true, false};
constexpr KeyModifiers kAlt{false, false, true};

TEST(KeyboardTranslation, KeysGiveTheBiosWords) {
  // Modifiers may change either half. Ctrl+A keeps scan code 1Eh and turns the character into 01h;
  // Alt+A leaves 00h; Alt+1 also swaps scan code 02h for 78h.
  const KeyCase cases[] = {
      {Key::A, kNone, 0x1E61},
      {Key::A, kShift, 0x1E41},
      {Key::A, kCtrl, 0x1E01},
      {Key::A, kAlt, 0x1E00},
      {Key::Z, kAlt, 0x2C00},
      {Key::F, kAlt, 0x2100},
      {Key::Q, kNone, 0x1071},
      {Key::M, kCtrl, 0x320D},
      {Key::Digit1, kNone, 0x0231},
      {Key::Digit1, kShift, 0x0221},
      {Key::Digit1, kAlt, 0x7800},
      {Key::Digit9, kAlt, 0x8000},
      {Key::Digit0, kAlt, 0x8100},
      {Key::Digit0, kShift, 0x0B29},
      {Key::Digit2, kCtrl, 0x0300},
      {Key::Digit6, kCtrl, 0x071E},
      {Key::Escape, kNone, 0x011B},
      {Key::Enter, kNone, 0x1C0D},
      {Key::Enter, kCtrl, 0x1C0A},
      {Key::Backspace, kNone, 0x0E08},
      {Key::Tab, kNone, 0x0F09},
      {Key::Tab, kShift, 0x0F00},
      {Key::Space, kShift, 0x3920},
      {Key::Up, kNone, 0x4800},
      {Key::Down, kNone, 0x5000},
      {Key::Left, kCtrl, 0x7300},
      {Key::Right, kCtrl, 0x7400},
      {Key::Home, kNone, 0x4700},
      {Key::End, kCtrl, 0x7500},
      {Key::PageUp, kCtrl, 0x8400},
      {Key::PageDown, kNone, 0x5100},
      {Key::Insert, kNone, 0x5200},
      {Key::Delete, kNone, 0x5300},
      {Key::F1, kNone, 0x3B00},
      {Key::F10, kNone, 0x4400},
      {Key::F1, kShift, 0x5400},
      {Key::F10, kCtrl, 0x6700},
      {Key::F10, kAlt, 0x7100},
      {Key::Minus, kShift, 0x0C5F},
      {Key::Minus, kAlt, 0x8200},
      {Key::Equals, kShift, 0x0D2B},
      {Key::Semicolon, kShift, 0x273A},
      {Key::Apostrophe, kShift, 0x2822},
      {Key::Comma, kShift, 0x333C},
      {Key::Slash, kShift, 0x353F},
      {Key::Backslash, kNone, 0x2B5C},
      {Key::Grave, kShift, 0x297E},
      {Key::LeftBracket, kShift, 0x1A7B},
      // Alt wins over Ctrl and Ctrl over Shift.
      {Key::A, {true, true, true}, 0x1E00},
      {Key::A, {true, true, false}, 0x1E01},
  };
  for (const KeyCase& c : cases) {
    const std::optional<uint16_t> w = mq::pc::biosKeyCode(c.key, c.modifiers);
    // Stops the test before an empty optional would be dereferenced below, so the cases after a
    // missing word are not tried.
    ASSERT_TRUE(w.has_value()) << "key " << static_cast<int>(c.key);
    EXPECT_EQ(*w, c.expected) << "key " << static_cast<int>(c.key);
  }
}

// No word at all differs from a word with character 0: Ctrl+2 gives 0300h and is stored, Ctrl+1
// gives nothing.
TEST(KeyboardTranslation, KeysWithoutAWordStoreNothing) {
  EXPECT_FALSE(mq::pc::biosKeyCode(Key::Digit1, kCtrl).has_value());
  EXPECT_FALSE(mq::pc::biosKeyCode(Key::Equals, kCtrl).has_value());
  EXPECT_FALSE(mq::pc::biosKeyCode(Key::Comma, kCtrl).has_value());
}

TEST(KeyboardTranslation, TypedCharactersUseTheirKeys) {
  EXPECT_EQ(mq::pc::typedKeyCode('x'), 0x2D78);
  EXPECT_EQ(mq::pc::typedKeyCode('X'), 0x2D58);
  EXPECT_EQ(mq::pc::typedKeyCode('1'), 0x0231);
  EXPECT_EQ(mq::pc::typedKeyCode('?'), 0x353F);
  EXPECT_EQ(mq::pc::typedKeyCode(' '), 0x3920);
  EXPECT_EQ(mq::pc::typedKeyCode('\r'), 0x1C0D);
  EXPECT_EQ(mq::pc::typedKeyCode('\n'), 0x1C0D);
  EXPECT_EQ(mq::pc::typedKeyCode('\b'), 0x0E08);
  EXPECT_EQ(mq::pc::typedKeyCode('\t'), 0x0F09);
  EXPECT_EQ(mq::pc::typedKeyCode('\x1B'), 0x011B);
  // A control character maps back to its Ctrl combination, here Ctrl+C with scan code 2Eh.
  EXPECT_EQ(mq::pc::typedKeyCode('\x03'), 0x2E03);
  // A character with no key here gets scan code 0. The byte must be widened as unsigned, since
  // sign extension would give FF82h.
  EXPECT_EQ(mq::pc::typedKeyCode('\x82'), 0x0082);
}

// Looks at the same buffer from both sides: keys enter through keyboard(), leave through INT 16h,
// and head() and tail() read the pointers straight from memory. Every test starts with its own
// machine.
class KeyboardBuffer : public ::testing::Test {
 protected:
  uint16_t head() const { return pc.peekWord(kBios + mq::pc::bda::kKeyboardHead); }
  uint16_t tail() const { return pc.peekWord(kBios + mq::pc::bda::kKeyboardTail); }
  uint8_t flags() const { return pc.peek(kBios + mq::pc::bda::kShiftFlags); }
  // Returns AX after the call. Pass carry to tell an empty buffer from a key in functions 01h and
  // 11h.
  uint16_t int16(uint16_t ax, bool* carry = nullptr) {
    mq::pc::Regs r;
    r.ax = ax;
    pc.int86(0x16, r);
    if (carry != nullptr) *carry = r.carry;
    return r.ax;
  }

  Machine pc{mq::pc::Profile::named("vga")};
};

TEST_F(KeyboardBuffer, HoldsFifteenKeysAndDropsTheSixteenth) {
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(pc.keyboard().push(static_cast<uint16_t>(0x1000 + i)));
  EXPECT_FALSE(pc.keyboard().push(0x2000));
  pc.keyboard().press(Key::A);
  EXPECT_EQ(pc.keyboard().waiting(), 15);
  // Full: the tail one entry behind the head.
  EXPECT_EQ(head(), 0x1E);
  // Fifteen words of two bytes move the tail from 1Eh to 3Ch, the last slot. A sixteenth would
  // wrap it to 1Eh, equal to the head, and a full buffer would look empty.
  EXPECT_EQ(tail(), 0x3C);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(int16(0x0000), 0x1000 + i);
  EXPECT_EQ(pc.keyboard().waiting(), 0);
}

TEST_F(KeyboardBuffer, PointersWrapAtTheEndOfTheBuffer) {
  // Move both pointers near the end, then store three keys across the wrap.
  for (int i = 0; i < 15; ++i) {
    // Storing and taking one key moves both pointers by 2, so the buffer stays empty while 15
    // rounds bring them to 3Ch.
    pc.keyboard().push(0x0101);
    int16(0x0000);
  }
  EXPECT_EQ(head(), 0x3C);
  EXPECT_EQ(tail(), 0x3C);
  pc.keyboard().type('a');
  pc.keyboard().type('b');
  pc.keyboard().type('c');
  EXPECT_EQ(tail(), 0x22);  // 3Ch -> 1Eh -> 20h -> 22h
  EXPECT_EQ(pc.keyboard().waiting(), 3);
  // The first key fills the last slot and the second lands in the first one, at 1Eh.
  EXPECT_EQ(pc.peekWord(kBios + 0x3C), 0x1E61);
  EXPECT_EQ(pc.peekWord(kBios + 0x1E), 0x3062);
  EXPECT_EQ(int16(0x0000) & 0xFF, 'a');
  // Function 10h takes from the same buffer as 00h, so the calls can be mixed and the order holds.
  EXPECT_EQ(int16(0x1000) & 0xFF, 'b');
  EXPECT_EQ(head(), 0x20);
  EXPECT_EQ(int16(0x0000) & 0xFF, 'c');
}

TEST_F(KeyboardBuffer, ShiftKeysSetFlagsAndStoreNothing) {
  pc.keyboard().setAlt(true);
  EXPECT_EQ(flags(), mq::pc::kShiftAlt);
  EXPECT_EQ(pc.keyboard().waiting(), 0);
  pc.keyboard().setShift(true);
  pc.keyboard().setCtrl(true);
  EXPECT_EQ(flags(), mq::pc::kShiftAlt | mq::pc::kShiftLeft | mq::pc::kShiftCtrl);
  pc.keyboard().setCtrl(false);
  pc.keyboard().setShift(false);
  EXPECT_EQ(int16(0x0200) & 0xFF, mq::pc::kShiftAlt);
  // A press takes the flags held now.
  pc.keyboard().press(Key::X);
  // Alt is released before either key is read. The first must still come out as Alt+X, 2D00h,
  // because the word is fixed at the press and not at the read.
  pc.keyboard().setAlt(false);
  pc.keyboard().press(Key::X);
  EXPECT_EQ(flags(), 0);
  EXPECT_EQ(pc.keyboard().waiting(), 2);
  EXPECT_EQ(int16(0x0000), 0x2D00);
  EXPECT_EQ(int16(0x0000), 0x2D78);
}

TEST_F(KeyboardBuffer, CheckForKeyReportsWithoutTaking) {
  bool carry = false;
  EXPECT_EQ(int16(0x0100, &carry), 0);
  EXPECT_TRUE(carry);
  pc.keyboard().press(Key::Escape);
  // Function 11h returns the word but leaves the head where it is, so the key still counts as
  // waiting and the next read gets it.
  EXPECT_EQ(int16(0x1100, &carry), 0x011B);
  EXPECT_FALSE(carry);
  EXPECT_EQ(pc.keyboard().waiting(), 1);
  EXPECT_EQ(int16(0x0000), 0x011B);
  // With no host, waiting on an empty buffer gives 0 instead of a hang.
  EXPECT_EQ(int16(0x0000), 0);
}

TEST_F(KeyboardBuffer, StoreKeystrokeReportsAFullBuffer) {
  mq::pc::Regs r;
  r.ax = 0x0500;
  // Function 05h stores CX as it stands and answers in AL: 0 when stored, 1 when full.
  r.cx = 0x4B00;
  pc.int86(0x16, r);
  EXPECT_EQ(r.al(), 0);
  EXPECT_EQ(int16(0x0000), 0x4B00);
  // The earlier key was taken, so the buffer is empty and 15 keys fill it exactly, though they now
  // start one slot further on.
  for (int i = 0; i < 15; ++i) pc.keyboard().push(1);
  // AL holds the last answer, so AX is set again; CX is meant to keep its word.
  r.ax = 0x0500;
  pc.int86(0x16, r);
  EXPECT_EQ(r.al(), 1);
}

// Stands in for a user: presses Enter on the third frame and on no other.
struct KeyFeeder : mq::pc::Host {
  int frames = 0;
  void onFrame(Machine& machine) override {
    if (++frames == 3) machine.keyboard().press(Key::Enter);
  }
};

TEST_F(KeyboardBuffer, WaitingForAKeyLetsTimePassUntilTheHostDeliversOne) {
  KeyFeeder feeder;
  pc.setHost(&feeder);
  const double before = pc.clock().seconds();
  // The read starts on an empty buffer, so it returns only because frames keep reaching the host
  // while it waits.
  EXPECT_EQ(int16(0x0000), 0x1C0D);
  EXPECT_EQ(feeder.frames, 3);
  // From the first frame to the third lie two frame periods, at 70 frames a second about 0.029
  // seconds.
  EXPECT_GT(pc.clock().seconds() - before, 2.0 / 70);
  // The feeder is local and dies before the fixture's machine, which must not keep a pointer to
  // it.
  pc.setHost(nullptr);
}

}  // namespace
