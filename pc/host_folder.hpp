// Drive C: on a folder of the host, every path confined to it
// (confined_folder.hpp). Files are opened through the C library's streams;
// new files and folders take the modes the host's umask allows.
#pragma once

#include <filesystem>

#include "pc/confined_folder.hpp"
#include "pc/dos_folder.hpp"

namespace mq::pc {

class HostFolder : public DosFolder {
 public:
  explicit HostFolder(const std::filesystem::path& root) : drive_(root) {}

  std::vector<std::string> names(const std::string& folder) const override;
  bool status(const std::string& path, FolderEntry& entry) const override;
  std::unique_ptr<FolderFile> open(const std::string& path, OpenAs how, int& error) override;
  int remove(const std::string& path) override { return drive_.remove(path); }
  int setMode(const std::string& path, mode_t mode) override { return drive_.setMode(path, mode); }
  int makeFolder(const std::string& path) override;
  int removeFolder(const std::string& path) override { return drive_.removeFolder(path); }
  int rename(const std::string& from, const std::string& to) override {
    return drive_.rename(from, to);
  }

 private:
  ConfinedFolder drive_;
};

}  // namespace mq::pc
