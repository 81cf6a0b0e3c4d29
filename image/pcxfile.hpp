// The PCX file routines of the low-level set: OpenPcxFile opens a picture
// and reads its header (and, for 8 bits per pixel, its palette) into the
// header block and PcxState; ReadPcxBlock refills the decoders' read buffer;
// FileSize looks a file up. All of them work through DOS (INT 21h) with
// their buffers in the emulated PC's conventional memory.
//
//   std::string block(kPcxBlockSize, ' ');
//   if (OpenPcxFile("PIC.PCX", block) == -1) DecodePcxVE(1);  // closes the file
//   int32_t size = FileSize("SHADE.PCX");                     // -1: no such file
//
// Depends on pc/ (the machine's DOS services and memory map).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pc/memory_map.hpp"
#include "pc/run.hpp"

namespace mq::image {

// Where the routines keep their buffers in conventional memory.
constexpr uint16_t kPcxDataSegment = pc::kToolkitDataSegment + 0x0100;
constexpr uint16_t kReadBufferOffset = 0x0000;     // 513 bytes, also the header and the DTA
constexpr uint16_t kPaletteBufferOffset = 0x0300;  // 768 bytes
constexpr uint16_t kOpenNameOffset = 0x0600;       // 65 characters and a zero byte
constexpr uint16_t kSizeNameOffset = 0x0680;       // 64 characters and a zero byte
constexpr uint16_t kSizeDtaOffset = 0x0700;        // 43 bytes
constexpr uint16_t kReadBufferSize = 513;
constexpr uint16_t kReadBlockSize = 512;
constexpr size_t kOpenNameMax = 65;
constexpr size_t kSizeNameMax = 64;

// The decoders' copy of the header and the state of the open picture.
struct PcxState {
  uint8_t bitsPerPixel = 0;
  uint16_t xmin = 0, ymin = 0, ymax = 0;
  uint8_t planes = 0;
  uint16_t bytesPerLine = 0;
  uint16_t handle = 0;
  uint16_t lineCounter = 0;
  // The next read: its size (513 for the first of a picture, then 512) and
  // where in the read buffer it goes, as the decoder prepares it.
  uint16_t nextReadSize = kReadBufferSize;
  uint16_t readPosition = 0;
  // The number of bytes the last read delivered.
  uint16_t lastReadCount = 0;
};

inline PcxState& pcxState() { return pc::currentRun().state<PcxState>(); }

// pcxfile.cpp

// -1 when the file is open with its header (and palette) read into block
// and PcxState, the file positioned at the picture data; 0 on any failure
// (empty or over-long name, no such file, a header shorter than 128 bytes
// or not run-length encoded, a block shorter than 836 bytes, a palette that
// cannot be read), and then no file is left open.
int16_t OpenPcxFile(std::string_view name, std::string& block);
// Reads the next block of the open picture into the read buffer at the
// prepared position; -1 when DOS reports an error, else 0.
int16_t ReadPcxBlock();
// The size of the file, or -1 when the name is empty, longer than 64
// characters, or no file matches.
int32_t FileSize(std::string_view name);

namespace detail {
// ReadPcxBlock and the close of the open picture (INT 21h AH=3Eh) as the
// decoders call them, without the cost of a program's call.
int16_t readPcxBlock();
void closePcxFile();
}  // namespace detail

}  // namespace mq::image
