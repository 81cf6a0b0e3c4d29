// Bounded whole reads; writes through a temporary file, flushed to the disk
// and renamed.
#include "host/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace mq::host {
namespace {

constexpr mode_t kNewFileMode = 0666;

[[noreturn]] void fail(const std::filesystem::path& target, int error) {
  throw FileWriteError("cannot write " + target.string() + ": " + std::strerror(error));
}

mode_t modeForTarget(const std::filesystem::path& target) {
  // Only a regular file hands on its mode, with the set-id and sticky bits included; anything else
  // at that path, or nothing, gives the default mode.
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    return existing.st_mode & 07777;
  // The umask can only be read by setting it, so it is put back at once. A mask of 022 turns 0666
  // into 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return kNewFileMode & ~mask;
}

// Writes every byte, retrying short writes; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Closes the file when the read ends, however it ends.
struct OpenFile {
  int fd = -1;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

constexpr size_t kReadChunk = 64 * 1024;

}  // namespace

std::vector<uint8_t> readFileBytes(const std::filesystem::path& file, size_t maxBytes) {
  OpenFile in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0) throw FileReadError("cannot open " + file.string() + ": " + std::strerror(errno));
  struct stat status {};
  // Opening a folder read-only succeeds, so it has to be told apart here to get a clear message.
  if (::fstat(in.fd, &status) == 0 && S_ISDIR(status.st_mode))
    throw FileReadError("cannot read " + file.string() + ": " + std::strerror(EISDIR));
  std::vector<uint8_t> bytes;
  for (;;) {
    const size_t at = bytes.size();
    // Room for a full chunk is added first and trimmed afterwards to what read() delivered. An
    // interrupted read undoes the growth, so the retry starts at the same offset.
    bytes.resize(at + kReadChunk);
    const ssize_t n = ::read(in.fd, bytes.data() + at, kReadChunk);
    if (n < 0 && errno == EINTR) {
      bytes.resize(at);
      continue;
    }
    if (n < 0) throw FileReadError("cannot read " + file.string() + ": " + std::strerror(errno));
    bytes.resize(at + static_cast<size_t>(n));
    if (n == 0) return bytes;
    // Checked on the bytes really read, not on a reported size, so endless devices stop too. A
    // file of exactly maxBytes passes, and the buffer outgrows the limit by one chunk at most.
    if (bytes.size() > maxBytes) {
      throw FileReadError(file.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
    }
  }
}

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  // A path that ends in a slash has no file name to build the temporary one from.
  if (target.filename().empty()) fail(target, EISDIR);
  // Hidden and unique, so two writers never meet and a listing hides it.
  std::string temporary =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  // mkstemp writes the real name over the X's, and rename and unlink below rely on that. The file
  // lies in the target's own folder because rename cannot cross file systems.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) fail(target, errno);
  int error = 0;
  // mkstemp creates the file for its owner alone, hence the fchmod. The first step that fails
  // skips the rest and leaves its errno; fsync comes before the rename so that the target's name
  // never moves to unflushed data.
  if (::fchmod(fd, modeForTarget(target)) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0)
    error = errno;
  // A failed close counts as a failed write, but does not replace an earlier error.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  // The reason is already held in error, since unlink may change errno.
  if (error != 0) {
    ::unlink(temporary.c_str());
    fail(target, error);
  }
}

void writeFileAtomically(const std::filesystem::path& target, const std::vector<uint8_t>& bytes) {
  writeFileAtomically(target,
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace mq::host
