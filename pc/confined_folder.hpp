// A host folder whose files are reached only by paths that stay inside it.
// Depends on the host's POSIX file calls (Linux).
//
//   ConfinedFolder drive{"data"};
//   FileDescriptor fd = drive.open("FONTS/HELV.QFN", O_RDONLY);   // invalid: errno says why
//
// Every path is resolved by the kernel relative to the folder in the same
// system call that opens it (openat2 with RESOLVE_BENEATH): a symbolic link
// is followed only while it stays inside, and a link, ".." or an absolute
// path that leads out fails with EXDEV. As the check and the use are one
// call, nothing can swap a link in between. Where the kernel lacks that call
// (before Linux 5.6, or a filter forbids it), the path is walked one
// component at a time with O_NOFOLLOW and no symbolic link is followed at
// all. Paths are host names joined by '/', "" for the folder itself; the
// folder's own path may hold links (it is the user's choice of folder).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mq::pc {

// An open file descriptor, closed at the end of its life.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Gives the descriptor up to the caller, who closes it.
  int release();

 private:
  int fd_ = -1;
};

class ConfinedFolder {
 public:
  enum class Links {
    FollowInside,  // links are followed while they stay inside
    Refuse,        // no link is followed
  };
  // The best the kernel offers: FollowInside where it has openat2.
  static Links available();

  explicit ConfinedFolder(std::filesystem::path root = ".", Links links = available());

  const std::filesystem::path& root() const { return root_; }

  // The path opened with open(2)'s flags (O_CLOEXEC is added), or an
  // invalid descriptor with errno set.
  FileDescriptor open(const std::string& path, int flags, mode_t mode = 0) const;
  // The status of what the path leads to; false (errno set) when it cannot
  // be reached.
  bool status(const std::string& path, struct stat& info) const;
  // The names in a folder, without "." and ".."; empty when it cannot be read.
  std::vector<std::string> names(const std::string& folder) const;
  // Removes the entry (a link itself, not what it leads to); 0 or an errno.
  int remove(const std::string& path) const;
  // Sets the permission bits of what the path leads to; 0 or an errno.
  int setMode(const std::string& path, mode_t mode) const;
  // Makes a folder (the umask applies); 0 or an errno.
  int makeFolder(const std::string& path, mode_t mode) const;
  // Removes an empty folder; 0 or an errno.
  int removeFolder(const std::string& path) const;
  // Gives an entry another name, never over an existing one; 0 or an errno.
  int rename(const std::string& from, const std::string& to) const;

 private:
  FileDescriptor openRoot() const;
  FileDescriptor walk(int root, const std::string& path, int flags, mode_t mode) const;

  std::filesystem::path root_;
  Links links_;
};

// The two parts of a path: "A/B/C" -> {"A/B", "C"}, "C" -> {"", "C"}.
std::pair<std::string, std::string> splitLast(const std::string& path);
// "A/B" + "C" -> "A/B/C", "" + "C" -> "C".
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace mq::pc
