// DOS file services (INT 21h) over a host folder that is the program's
// current directory: names resolved DOS-style, errors as DOS error codes
// with the carry flag set.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "pc/regs.hpp"

namespace mq::pc {

class Machine;

class DosFiles {
 public:
  explicit DosFiles(Machine& machine);
  ~DosFiles();

  void setCurrentDirectory(const std::filesystem::path& folder);
  const std::filesystem::path& currentDirectory() const { return folder_; }

  // INT 21h.
  void service(Regs& regs);

  struct OpenFile;

 private:
  Machine& machine_;
  std::filesystem::path folder_;
  std::map<uint16_t, std::unique_ptr<OpenFile>> handles_;
  uint16_t dtaSegment_;
  uint16_t dtaOffset_ = 0x80;
  struct Search;
  std::unique_ptr<Search> search_;
};

}  // namespace mq::pc
