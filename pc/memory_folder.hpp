// Drive C: on a folder held in memory: files and folders that a test or a
// fuzz target puts there, and what the program writes, with no disk. It
// behaves as a host folder does for DOS: a removed or renamed file stays
// readable through the handles open on it, new files take mode 0644 and
// folders 0755, and nothing ever leads out of it.
//
//   auto folder = std::make_shared<MemoryFolder>();
//   folder->addFile("FONTS/HELV.QFN", bytes);
//   machine.dos().setFolder(folder);
//   ... the program runs ...
//   std::optional<std::string> written = folder->file("OUT.DAT");
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "pc/dos_folder.hpp"

namespace mq::pc {

class MemoryFolder : public DosFolder {
 public:
  // Puts a file there (replacing one of that name), with the folders it lies in.
  void addFile(const std::string& path, std::string_view bytes);
  // Puts a folder there, with the folders it lies in.
  void addFolder(const std::string& path);
  // The bytes of a file, or none when the path names no file.
  std::optional<std::string> file(const std::string& path) const;

  std::vector<std::string> names(const std::string& folder) const override;
  bool status(const std::string& path, FolderEntry& entry) const override;
  std::unique_ptr<FolderFile> open(const std::string& path, OpenAs how, int& error) override;
  int remove(const std::string& path) override;
  int setMode(const std::string& path, mode_t mode) override;
  int makeFolder(const std::string& path) override;
  int removeFolder(const std::string& path) override;
  int rename(const std::string& from, const std::string& to) override;

  struct Node;

 private:
  // 0, or why no entry can be made at `path`.
  int placeFor(const std::string& path) const;
  bool isFolder(const std::string& path) const;

  // Every entry but the folder itself, by its path.
  std::map<std::string, std::shared_ptr<Node>> entries_;
};

}  // namespace mq::pc
