// The BIOS keyboard: the translation of keys into BIOS words, the 16-entry
// circular buffer at 0040:001E with its head and tail pointers, the shift
// flags, and INT 16h. Memory is reached through the machine's uncharged
// peek and poke; the machine charges the service call.
#include "pc/keyboard.hpp"

#include <array>

#include "pc/machine.hpp"

namespace mq::pc {
namespace {

constexpr uint32_t kBios = Machine::physical(kBiosDataSegment, 0);
constexpr uint16_t kEntryBytes = 2;
// What one turn of the BIOS's wait loop costs while INT 16h AH=00h waits.
constexpr uint64_t kWaitPollNs = 10000;

constexpr int kKeyCount = static_cast<int>(Key::Slash) + 1;

// The four BIOS words of one key; 0 where the BIOS stores nothing.
struct KeyWords {
  uint16_t normal = 0;
  uint16_t shifted = 0;
  uint16_t ctrl = 0;
  uint16_t alt = 0;
};

constexpr uint16_t word(uint8_t scan, uint8_t character) {
  return static_cast<uint16_t>((scan << 8) | character);
}

constexpr int index(Key key) { return static_cast<int>(key); }

// The buffer entry after the one at an offset, wrapping at the buffer's end.
uint16_t nextEntry(uint16_t offset) {
  const auto next = static_cast<uint16_t>(offset + kEntryBytes);
  return next >= bda::kKeyboardBufferEnd ? bda::kKeyboardBuffer : next;
}

// Scan codes of the letter keys A..Z on a US keyboard.
constexpr std::array<uint8_t, 26> kLetterScans = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// The characters Shift gives on the digit row, 0..9.
constexpr std::array<char, 10> kShiftedDigits = {')', '!', '@', '#', '$', '%', '^', '&', '*', '('};
constexpr uint8_t kAltDigitOneScan = 0x78;  // Alt+1 .. Alt+9 = 78h .. 80h, Alt+0 = 81h
constexpr uint8_t kF1Scan = 0x3B;
constexpr uint8_t kShiftF1Scan = 0x54;
constexpr uint8_t kCtrlF1Scan = 0x5E;
constexpr uint8_t kAltF1Scan = 0x68;

struct FixedKey {
  Key key;
  KeyWords words;
};

// Keys whose words follow no pattern: Esc, Enter, Backspace, Tab, Space,
// the grey cursor keys, and the punctuation keys.
constexpr std::array<FixedKey, 26> kFixedKeys = {{
    {Key::Escape, {0x011B, 0x011B, 0x011B, 0x0100}},
    {Key::Enter, {0x1C0D, 0x1C0D, 0x1C0A, 0x1C00}},
    {Key::Backspace, {0x0E08, 0x0E08, 0x0E7F, 0x0E00}},
    {Key::Tab, {0x0F09, 0x0F00, 0x9400, 0xA500}},
    {Key::Space, {0x3920, 0x3920, 0x3920, 0x3920}},
    {Key::Up, {0x4800, 0x4800, 0x8D00, 0x9800}},
    {Key::Down, {0x5000, 0x5000, 0x9100, 0xA000}},
    {Key::Left, {0x4B00, 0x4B00, 0x7300, 0x9B00}},
    {Key::Right, {0x4D00, 0x4D00, 0x7400, 0x9D00}},
    {Key::Home, {0x4700, 0x4700, 0x7700, 0x9700}},
    {Key::End, {0x4F00, 0x4F00, 0x7500, 0x9F00}},
    {Key::PageUp, {0x4900, 0x4900, 0x8400, 0x9900}},
    {Key::PageDown, {0x5100, 0x5100, 0x7600, 0xA100}},
    {Key::Insert, {0x5200, 0x5200, 0x9200, 0xA200}},
    {Key::Delete, {0x5300, 0x5300, 0x9300, 0xA300}},
    {Key::Minus, {0x0C2D, 0x0C5F, 0x0C1F, 0x8200}},
    {Key::Equals, {0x0D3D, 0x0D2B, 0, 0x8300}},
    {Key::LeftBracket, {0x1A5B, 0x1A7B, 0x1A1B, 0x1A00}},
    {Key::RightBracket, {0x1B5D, 0x1B7D, 0x1B1D, 0x1B00}},
    {Key::Semicolon, {0x273B, 0x273A, 0, 0x2700}},
    {Key::Apostrophe, {0x2827, 0x2822, 0, 0x2800}},
    {Key::Grave, {0x2960, 0x297E, 0, 0x2900}},
    {Key::Backslash, {0x2B5C, 0x2B7C, 0x2B1C, 0x2B00}},
    {Key::Comma, {0x332C, 0x333C, 0, 0x3300}},
    {Key::Period, {0x342E, 0x343E, 0, 0x3400}},
    {Key::Slash, {0x352F, 0x353F, 0, 0x3500}},
}};

constexpr std::array<KeyWords, kKeyCount> makeKeyTable() {
  std::array<KeyWords, kKeyCount> table{};
  for (int i = 0; i < 26; ++i) {
    const uint8_t scan = kLetterScans[i];
    table[index(Key::A) + i] = {word(scan, static_cast<uint8_t>('a' + i)),
                                word(scan, static_cast<uint8_t>('A' + i)),
                                word(scan, static_cast<uint8_t>(1 + i)), word(scan, 0)};
  }
  for (int d = 0; d < 10; ++d) {
    // The digit row runs 1..9, 0 with scan codes 02h..0Bh.
    const uint8_t scan = static_cast<uint8_t>(d == 0 ? 0x0B : 1 + d);
    const uint8_t altScan =
        static_cast<uint8_t>(d == 0 ? kAltDigitOneScan + 9 : kAltDigitOneScan + d - 1);
    KeyWords& w = table[index(Key::Digit0) + d];
    w = {word(scan, static_cast<uint8_t>('0' + d)),
         word(scan, static_cast<uint8_t>(kShiftedDigits[d])), 0, word(altScan, 0)};
    // Ctrl gives a character on two digit keys only: Ctrl+2 NUL, Ctrl+6 RS.
    if (d == 2) w.ctrl = word(scan, 0x00);
    if (d == 6) w.ctrl = word(scan, 0x1E);
  }
  for (int f = 0; f < 10; ++f) {
    table[index(Key::F1) + f] = {word(static_cast<uint8_t>(kF1Scan + f), 0),
                                 word(static_cast<uint8_t>(kShiftF1Scan + f), 0),
                                 word(static_cast<uint8_t>(kCtrlF1Scan + f), 0),
                                 word(static_cast<uint8_t>(kAltF1Scan + f), 0)};
  }
  for (const FixedKey& fixed : kFixedKeys) table[index(fixed.key)] = fixed.words;
  return table;
}

constexpr std::array<KeyWords, kKeyCount> kKeyTable = makeKeyTable();

// The word that types each 7-bit character: searched among the unshifted
// words first, then the shifted ones, then the Ctrl ones, so that 08h is
// Backspace rather than Ctrl+H.
std::array<uint16_t, 128> makeTypedTable() {
  std::array<uint16_t, 128> typed{};
  for (uint16_t KeyWords::*kind : {&KeyWords::normal, &KeyWords::shifted, &KeyWords::ctrl}) {
    for (const KeyWords& words : kKeyTable) {
      const uint16_t w = words.*kind;
      const auto character = static_cast<uint8_t>(w & 0xFF);
      if (w == 0 || character >= 0x80) continue;
      if (typed[character] == 0) typed[character] = w;
    }
  }
  typed['\n'] = kKeyTable[index(Key::Enter)].normal;
  return typed;
}

}  // namespace

std::optional<uint16_t> biosKeyCode(Key key, KeyModifiers modifiers) {
  const int i = index(key);
  if (i < 0 || i >= kKeyCount) return std::nullopt;
  const KeyWords& words = kKeyTable[i];
  const uint16_t w = modifiers.alt     ? words.alt
                     : modifiers.ctrl  ? words.ctrl
                     : modifiers.shift ? words.shifted
                                       : words.normal;
  if (w == 0) return std::nullopt;
  return w;
}

uint16_t typedKeyCode(char c) {
  static const std::array<uint16_t, 128> typed = makeTypedTable();
  const auto byte = static_cast<uint8_t>(c);
  if (byte < 0x80 && typed[byte] != 0) return typed[byte];
  return byte;
}

Keyboard::Keyboard(Machine& machine) : machine_(machine) {}

uint16_t Keyboard::head() const { return machine_.peekWord(kBios + bda::kKeyboardHead); }
uint16_t Keyboard::tail() const { return machine_.peekWord(kBios + bda::kKeyboardTail); }

bool Keyboard::push(uint16_t biosWord) {
  const uint16_t at = tail();
  const uint16_t next = nextEntry(at);
  // One entry always stays free, so that a full buffer is told from an empty one.
  if (next == head()) return false;
  machine_.pokeWord(kBios + at, biosWord);
  machine_.pokeWord(kBios + bda::kKeyboardTail, next);
  return true;
}

int Keyboard::waiting() const {
  int bytes = tail() - head();
  if (bytes < 0) bytes += bda::kKeyboardBufferEnd - bda::kKeyboardBuffer;
  return bytes / kEntryBytes;
}

std::optional<uint16_t> Keyboard::peekKey() const {
  const uint16_t at = head();
  if (at == tail()) return std::nullopt;
  return machine_.peekWord(kBios + at);
}

uint16_t Keyboard::takeKey() {
  const uint16_t at = head();
  const uint16_t key = machine_.peekWord(kBios + at);
  machine_.pokeWord(kBios + bda::kKeyboardHead, nextEntry(at));
  return key;
}

uint16_t Keyboard::waitForKey() {
  // The host delivers keys at frame boundaries, which only the passing of
  // emulated time reaches; without a host no key can ever come.
  while (head() == tail()) {
    if (machine_.host() == nullptr) return 0;
    ++polls_;
    machine_.charge(kWaitPollNs);
  }
  return takeKey();
}

void Keyboard::arrive(uint16_t biosWord) {
  if (hook_ && hook_(biosWord, machine_.peek(kBios + bda::kShiftFlags))) return;
  push(biosWord);
}

void Keyboard::press(Key key) {
  if (const std::optional<uint16_t> w = biosKeyCode(key, modifiers())) arrive(*w);
}

void Keyboard::type(char c) { arrive(typedKeyCode(c)); }

void Keyboard::setFlag(uint8_t bit, bool down) {
  const uint8_t flags = machine_.peek(kBios + bda::kShiftFlags);
  machine_.poke(kBios + bda::kShiftFlags, static_cast<uint8_t>(down ? flags | bit : flags & ~bit));
}

void Keyboard::setAlt(bool down) { setFlag(kShiftAlt, down); }
void Keyboard::setShift(bool down) { setFlag(kShiftLeft, down); }
void Keyboard::setCtrl(bool down) { setFlag(kShiftCtrl, down); }

KeyModifiers Keyboard::modifiers() const {
  const uint8_t flags = machine_.peek(kBios + bda::kShiftFlags);
  return {(flags & (kShiftLeft | kShiftRight)) != 0, (flags & kShiftCtrl) != 0,
          (flags & kShiftAlt) != 0};
}

void Keyboard::service(Regs& regs) {
  switch (regs.ah()) {
    case 0x00:
    case 0x10:
      regs.ax = waitForKey();
      break;
    case 0x01:
    case 0x11: {
      ++polls_;
      const std::optional<uint16_t> key = peekKey();
      regs.ax = key.value_or(0);
      regs.carry = !key.has_value();
      break;
    }
    case 0x02:
    case 0x12:
      ++polls_;
      regs.al() = machine_.peek(kBios + bda::kShiftFlags);
      break;
    case 0x05:
      regs.al() = push(regs.cx) ? 0 : 1;
      break;
    default:
      break;
  }
}

}  // namespace mq::pc
