// A folder of one test's own under the system's temporary folder: its name
// is made unique by mkdtemp, so tests running at once (in one checkout or
// in several) never share a folder, and it is removed with everything in
// it at the end.
//
//   mq::testing::TempFolder folder{"mq-dos-"};
//   std::ofstream(folder.path() / "A.TXT") << "a";
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace mq::testing {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "mq-test-") {
    std::string name = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (::mkdtemp(name.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
    }
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A folder of its own for the rest of the test program, removed when the
// program ends: for helpers that hand out a plain path.
inline std::filesystem::path folderForThisRun(const std::string& prefix) {
  static std::vector<std::unique_ptr<TempFolder>> folders;
  folders.push_back(std::make_unique<TempFolder>(prefix));
  return folders.back()->path();
}

}  // namespace mq::testing
