// What the emulated DOS's drive C: stands on: a folder of the host, reached
// only inside it (host_folder.hpp), or a folder held in memory
// (memory_folder.hpp) for tests and fuzzing that need a few files and no
// disk. DosFiles (dos.hpp) makes DOS names of what the folder holds.
//
// Paths are names joined by '/', "" for the folder itself. Errors are
// errno values (ENOENT, ENOTDIR, EEXIST, ENOTEMPTY, ...), 0 for success.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace mq::pc {

// What a path leads to.
struct FolderEntry {
  bool directory = false;
  bool regular = false;  // a plain file
  mode_t mode = 0;       // the permission bits
  uint64_t size = 0;
  time_t written = 0;
};

// An open file: reads and writes at a position of the caller's.
class FolderFile {
 public:
  virtual ~FolderFile() = default;
  // The bytes read or written; fewer at the end of the file or on a failure.
  virtual size_t read(uint64_t position, uint8_t* data, size_t count) = 0;
  virtual size_t write(uint64_t position, const uint8_t* data, size_t count) = 0;
  virtual uint64_t size() = 0;
  // Cuts or extends (with zeros) the file; false on a failure.
  virtual bool resize(uint64_t bytes) = 0;
  // Clears the write permission bits.
  virtual void makeReadOnly() = 0;
};

enum class OpenAs {
  Read,
  ReadWrite,
  Truncated,  // an existing file, cut to nothing, for reading and writing
  New,        // a file that must not exist yet, for reading and writing
};

class DosFolder {
 public:
  virtual ~DosFolder() = default;

  // The names in a folder, without "." and ".."; empty when it cannot be read.
  virtual std::vector<std::string> names(const std::string& folder) const = 0;
  // What the path leads to; false when it cannot be reached.
  virtual bool status(const std::string& path, FolderEntry& entry) const = 0;
  // The file, or nullptr with `error` set.
  virtual std::unique_ptr<FolderFile> open(const std::string& path, OpenAs how, int& error) = 0;
  // Removes a file (a link itself, not what it leads to).
  virtual int remove(const std::string& path) = 0;
  // Sets the permission bits of what the path leads to.
  virtual int setMode(const std::string& path, mode_t mode) = 0;
  virtual int makeFolder(const std::string& path) = 0;
  // Removes an empty folder.
  virtual int removeFolder(const std::string& path) = 0;
  // Gives an entry another name, never over an existing one.
  virtual int rename(const std::string& from, const std::string& to) = 0;
};

}  // namespace mq::pc
