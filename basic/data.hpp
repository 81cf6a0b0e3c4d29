// DATA items as READ takes them: split at commas outside quotes, blanks
// around unquoted items dropped, quotes removed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mq::basic {

std::vector<std::string> SplitData(std::string_view raw);
// Whether an item can be READ into a numeric variable ("" reads as 0).
bool IsDataNumber(std::string_view item);

}  // namespace mq::basic
