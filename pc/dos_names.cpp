// DOS 8.3 names and wildcard patterns.
#include "pc/dos_names.hpp"

namespace mq::pc::dos {
namespace {

// Turns one path component into the fixed eleven-character form in which names are compared, and
// back into readable text. fcbName splits at the first dot and has fillPart check and upper-case
// each half into its own blank-padded field. Since fillPart refuses blanks, the first blank in a
// field marks the end of that part, which displayName relies on.
constexpr size_t kNameChars = 8;
constexpr size_t kExtensionChars = 3;
constexpr std::string_view kForbidden = "\"*+,/:;<=>?[\\]| ";

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Copies one part (name or extension) into its blank-padded field; false
// when DOS would refuse it.
bool fillPart(std::string_view part, char* field, size_t width, bool wildcards) {
  size_t used = 0;
  for (char c : part) {
    if (wildcards && c == '*') {
      // DOS ignores whatever follows a '*' within its part.
      while (used < width) field[used++] = '?';
      return true;
    }
    const bool wildcard = wildcards && c == '?';
    // The cast keeps bytes from 80h up from comparing as negative where char is signed; they are
    // stored unchanged.
    if (!wildcard &&
        (static_cast<uint8_t>(c) < 0x20 || kForbidden.find(c) != std::string_view::npos)) {
      return false;
    }
    if (used == width) return false;
    field[used++] = upper(c);
  }
  return true;
}

}  // namespace

std::optional<FcbName> fcbName(std::string_view component, bool wildcards) {
  const size_t dot = component.find('.');
  const std::string_view name = component.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view{} : component.substr(dot + 1);
  // "." and ".." fail here because their name part is empty, while "README." passes and equals
  // "README".
  if (name.empty() || extension.find('.') != std::string_view::npos) return std::nullopt;
  FcbName result;
  result.fill(' ');
  if (!fillPart(name, result.data(), kNameChars, wildcards)) return std::nullopt;
  if (!fillPart(extension, result.data() + kNameChars, kExtensionChars, wildcards)) {
    return std::nullopt;
  }
  return result;
}

bool fcbMatches(const FcbName& pattern, const FcbName& name) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

std::string displayName(const FcbName& name) {
  std::string result;
  for (size_t i = 0; i < kNameChars && name[i] != ' '; ++i) result.push_back(name[i]);
  if (name[kNameChars] != ' ') {
    result.push_back('.');
    for (size_t i = kNameChars; i < name.size() && name[i] != ' '; ++i) result.push_back(name[i]);
  }
  return result;
}

std::string upperAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upper(c);
  return result;
}

}  // namespace mq::pc::dos
