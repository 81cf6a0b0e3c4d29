// Where things live in the emulated PC's first megabyte. The program and its
// run time keep their buffers in conventional memory so that DOS can read
// into them, as on the real machine.
#pragma once

#include <cstdint>

namespace mq::pc {

constexpr uint32_t kAddressMask = 0xFFFFF;      // 20 address lines
constexpr uint32_t kConventionalTop = 0xA0000;  // 640 KB of system memory
constexpr uint32_t kRomBase = 0xF0000;          // the BIOS ROM (fonts)

constexpr uint16_t kBiosDataSegment = 0x0040;
// The program segment prefix; its command tail is at offset 80h (length
// byte, then the text, then a carriage return), also the default DTA.
constexpr uint16_t kPspSegment = 0x0800;
// Conventional memory given to the BASIC run time (file buffers, records).
constexpr uint16_t kBasicDataSegment = 0x2000;  // up to 5FFF:FFFF
// Conventional memory for the toolkit's own buffers (read buffers, DTA).
constexpr uint16_t kToolkitDataSegment = 0x6000;  // up to 6FFF:FFFF
// Free for programs.
constexpr uint16_t kProgramDataSegment = 0x7000;  // up to 9FFF:FFFF

// BIOS data area fields (offsets in segment 0040h).
namespace bda {
constexpr uint16_t kEquipment = 0x10;  // word: what INT 11h answers
constexpr uint16_t kShiftFlags = 0x17;
constexpr uint16_t kKeyboardHead = 0x1A;
constexpr uint16_t kKeyboardTail = 0x1C;
constexpr uint16_t kKeyboardBuffer = 0x1E;  // 16 words, 1E .. 3D
constexpr uint16_t kKeyboardBufferEnd = 0x3E;
constexpr uint16_t kVideoMode = 0x49;
constexpr uint16_t kColumns = 0x4A;          // word
constexpr uint16_t kPageSize = 0x4C;         // word
constexpr uint16_t kPageStart = 0x4E;        // word
constexpr uint16_t kCursorPositions = 0x50;  // 8 words, column low, row high
constexpr uint16_t kCursorShape = 0x60;      // word
constexpr uint16_t kActivePage = 0x62;
constexpr uint16_t kCrtcPort = 0x63;  // word: 3B4h or 3D4h
constexpr uint16_t kModeControl = 0x65;
constexpr uint16_t kCgaPalette = 0x66;
constexpr uint16_t kTimerTicks = 0x6C;  // dword
constexpr uint16_t kMidnightFlag = 0x70;
constexpr uint16_t kRowsMinusOne = 0x84;
constexpr uint16_t kCharHeight = 0x85;   // word
constexpr uint16_t kEgaInfo = 0x87;      // EGA/VGA: memory, display, last mode set
constexpr uint16_t kEgaSwitches = 0x88;  // EGA/VGA: the card's switch settings
constexpr uint16_t kVgaFlags = 0x89;     // VGA: scan lines, display, palette loading
}  // namespace bda

// Shift-flag bits at 0040:0017.
constexpr uint8_t kShiftRight = 0x01;
constexpr uint8_t kShiftLeft = 0x02;
constexpr uint8_t kShiftCtrl = 0x04;
constexpr uint8_t kShiftAlt = 0x08;

}  // namespace mq::pc

namespace mq::pc {
// The BIOS fonts in ROM (segment F000h): 256 glyphs each, one byte a row.
constexpr uint16_t kRomSegment = 0xF000;
constexpr uint16_t kFont8x8Offset = 0xA000;   // 2048 bytes
constexpr uint16_t kFont8x14Offset = 0xB000;  // 3584 bytes
constexpr uint16_t kFont8x16Offset = 0xC000;  // 4096 bytes
// Interrupt vector table entries the toolkit reads.
constexpr uint32_t kVectorGraphicsFont = 0x43 * 4;  // INT 43h: font of the current mode
constexpr uint32_t kVectorMouse = 0x33 * 4;         // INT 33h
// Where the vectors of installed services point (an IRET in ROM).
constexpr uint16_t kServiceStubOffset = 0xFF53;
}  // namespace mq::pc
