// DOS file names: the 8.3 form of one name (as DOS keeps it in a directory
// entry, eleven upper-case characters padded with blanks), wildcard patterns
// in the same form, and the DOS error codes the file services report.
// Depends on the standard library only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mq::pc::dos {

// Error codes in AX (with the carry flag set) after a failed INT 21h call.
enum Error : uint16_t {
  kInvalidFunction = 0x01,
  kFileNotFound = 0x02,
  kPathNotFound = 0x03,
  kTooManyOpenFiles = 0x04,
  kAccessDenied = 0x05,
  kInvalidHandle = 0x06,
  kInvalidAccessCode = 0x0C,
  kInvalidDrive = 0x0F,
  kRemoveCurrentDirectory = 0x10,
  kNoMoreFiles = 0x12,
};

// File attribute bits of a directory entry.
constexpr uint8_t kAttrReadOnly = 0x01;
constexpr uint8_t kAttrHidden = 0x02;
constexpr uint8_t kAttrSystem = 0x04;
constexpr uint8_t kAttrVolume = 0x08;
constexpr uint8_t kAttrDirectory = 0x10;
constexpr uint8_t kAttrArchive = 0x20;

// Eight name characters and three extension characters, blank-padded.
using FcbName = std::array<char, 11>;

// The 8.3 form of one path component ("helv.qfn" -> "HELV    QFN"), or none
// when DOS would refuse it: empty, a name part over 8 or an extension over 3
// characters, a second dot, a control character, a blank or one of
// " * + , / : ; < = > ? [ \ ] |. With wildcards, '?' stands for any one
// character and '*' fills the rest of its part with '?'.
std::optional<FcbName> fcbName(std::string_view component, bool wildcards = false);

// True when a name matches a pattern, both in 8.3 form ('?' matches any
// character, including the padding blank).
bool fcbMatches(const FcbName& pattern, const FcbName& name);

// The name as a directory listing shows it: "HELV.QFN", "README".
std::string displayName(const FcbName& name);

// ASCII letters upper-cased; every other byte kept.
std::string upperAscii(std::string_view text);

}  // namespace mq::pc::dos
