// BASIC's statements on the machine itself: PEEK, POKE, INP, OUT, WAIT,
// BLOAD and BSAVE, all through the machine's bus and DOS, charged as the
// period run time's accesses were.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mq::basic {

uint8_t Peek(uint16_t segment, uint16_t offset);
void Poke(uint16_t segment, uint16_t offset, uint8_t value);
uint8_t Inp(uint16_t port);
void Out(uint16_t port, uint8_t value);
// WAIT port, and[, xor]: until (INP(port) XOR xor) AND and is nonzero.
void Wait(uint16_t port, int andMask, int xorMask = 0);
// BLOAD file[, offset]: a memory image with its 7-byte header (FDh, the
// segment, offset and length it was saved from) into segment:offset, or
// where it was saved from when no offset is given. "Bad file mode" for a
// file without the header.
void Bload(std::string_view file, uint16_t segment, std::optional<int32_t> offset);
// BSAVE file, offset, length: segment:offset .. + length with the header.
void Bsave(std::string_view file, uint16_t segment, int32_t offset, int32_t length);

}  // namespace mq::basic
