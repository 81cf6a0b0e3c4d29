// The pictures an input script takes: the file of each `snap`, in order.
#pragma once

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace mq::host::testing {

inline std::vector<std::string> snapsOf(const std::filesystem::path& script) {
  std::ifstream in(script);
  std::vector<std::string> snaps;
  const std::regex snap(R"(^\s*snap\s+(\S+))");
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_search(line, match, snap)) snaps.push_back(match[1]);
  }
  return snaps;
}

}  // namespace mq::host::testing
