// Host files behind DOS handles: a stream on a descriptor the confined
// folder opened.
#include "pc/host_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace mq::pc {
namespace {

// Carries out folder operations through the confined folder and turns its results into the forms
// the DOS side expects. Opening a file maps the requested way to open(2) flags, gets a descriptor
// and wraps it in a C stream, which a HostFile then owns and closes. That stream buffers writes,
// so operations that go to the descriptor directly have to flush it first.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

class HostFile : public FolderFile {
 public:
  explicit HostFile(std::FILE* file) : file_(file) {}
  ~HostFile() override { std::fclose(file_); }
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;

  size_t read(uint64_t position, uint8_t* data, size_t count) override {
    // Seeking on every call honours the caller's position and is also what C requires between
    // writing and reading on one update stream.
    if (fseeko(file_, static_cast<off_t>(position), SEEK_SET) != 0) return 0;
    return std::fread(data, 1, count, file_);
  }
  size_t write(uint64_t position, const uint8_t* data, size_t count) override {
    if (fseeko(file_, static_cast<off_t>(position), SEEK_SET) != 0) return 0;
    return std::fwrite(data, 1, count, file_);
  }
  uint64_t size() override {
    // Bytes still in the stream's buffer are unknown to fstat, so without the flush a file just
    // written would report too small a size.
    std::fflush(file_);
    struct stat info {};
    return fstat(fileno(file_), &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
  }
  bool resize(uint64_t bytes) override {
    // Flushed first, or buffered bytes could reach the file after the cut and lengthen it again.
    std::fflush(file_);
    return ftruncate(fileno(file_), static_cast<off_t>(bytes)) == 0;
  }
  void makeReadOnly() override {
    struct stat info {};
    // Mode 0644 becomes 0444; the descriptor already open keeps its write access.
    if (fstat(fileno(file_), &info) == 0) fchmod(fileno(file_), info.st_mode & 07777 & ~kWriteBits);
  }

 private:
  std::FILE* file_;
};

int openFlags(OpenAs how) {
  switch (how) {
    case OpenAs::Read:
      return O_RDONLY;
    case OpenAs::ReadWrite:
      return O_RDWR;
    case OpenAs::Truncated:
      return O_RDWR | O_TRUNC;
    case OpenAs::New:
      // O_EXCL makes an existing name fail with EEXIST instead of opening that file.
      return O_RDWR | O_CREAT | O_EXCL;
  }
  return O_RDONLY;
}

}  // namespace

std::vector<std::string> HostFolder::names(const std::string& folder) const {
  return drive_.names(folder);
}

bool HostFolder::status(const std::string& path, FolderEntry& entry) const {
  struct stat info {};
  if (!drive_.status(path, info)) return false;
  entry.directory = S_ISDIR(info.st_mode);
  entry.regular = S_ISREG(info.st_mode);
  entry.mode = info.st_mode & 07777;
  entry.size = static_cast<uint64_t>(info.st_size);
  entry.written = info.st_mtime;
  return true;
}

std::unique_ptr<FolderFile> HostFolder::open(const std::string& path, OpenAs how, int& error) {
  FileDescriptor fd = drive_.open(path, openFlags(how), how == OpenAs::New ? kNewFileMode : 0);
  // "r+b" never truncates; for Truncated, O_TRUNC has already emptied the file.
  std::FILE* file = fd ? fdopen(fd.get(), how == OpenAs::Read ? "rb" : "r+b") : nullptr;
  if (file == nullptr) {
    error = errno;
    return nullptr;
  }
  // The stream owns the descriptor from here, and fclose closes it; keeping it in fd as well would
  // close it twice.
  fd.release();
  return std::make_unique<HostFile>(file);
}

int HostFolder::makeFolder(const std::string& path) {
  return drive_.makeFolder(path, kNewFolderMode);
}

}  // namespace mq::pc
