// DATA items.
// Depends on: basic/input (the numeric form INPUT accepts).
#include "basic/data.hpp"

#include <optional>

#include "basic/input.hpp"

namespace mq::basic {

// Walks the text with `i`, which stands at the start of an item on each pass. Empty text gives one
// empty item, and a comma at the end adds one more: `1,"a,b",` yields 1, then a,b, then an empty
// string.
std::vector<std::string> SplitData(std::string_view raw) {
  std::vector<std::string> items;
  size_t i = 0;
  while (true) {
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
    std::string item;
    if (i < raw.size() && raw[i] == '"') {
      const size_t end = raw.find('"', i + 1);
      item = std::string(
          raw.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
      i = end == std::string_view::npos ? raw.size() : end + 1;
      // Whatever stands between the closing quote and the next comma is dropped; without a closing
      // quote the item has already run to the end.
      const size_t comma = raw.find(',', i);
      i = comma == std::string_view::npos ? raw.size() : comma;
    } else {
      const size_t comma = raw.find(',', i);
      item = std::string(
          raw.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i));
      while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
      i = comma == std::string_view::npos ? raw.size() : comma;
    }
    items.push_back(item);
    if (i >= raw.size()) break;
    ++i;
  }
  return items;
}

bool IsDataNumber(std::string_view item) {
  return SplitInput(item, {true}).has_value() || item.empty();
}

}  // namespace mq::basic
