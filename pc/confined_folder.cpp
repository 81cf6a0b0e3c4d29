// Paths resolved beneath a folder: the kernel's beneath-resolution where it
// has it, else a walk that follows no link.
#include "pc/confined_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#endif

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <utility>

namespace mq::pc {
namespace {

#ifdef __EMSCRIPTEN__
// The browser's in-memory file system has no such call: the walk serves.
int openBeneath(int, const char*, int, mode_t) {
  errno = ENOSYS;
  return -1;
}

// Nor renameat2; the page's one thread is the only user of its files, so a
// look before the rename cannot be overtaken.
int renameNoReplace(int fromFolder, const char* from, int toFolder, const char* to) {
  struct stat info {};
  if (::fstatat(toFolder, to, &info, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::renameat(fromFolder, from, toFolder, to);
}
#else
// Magic links (/proc/self/fd/N) lead anywhere: never through one.
constexpr uint64_t kResolveInside = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;

int openBeneath(int folder, const char* path, int flags, mode_t mode) {
  open_how how{};
  how.flags = static_cast<uint64_t>(flags);
  how.mode = (flags & O_CREAT) != 0 ? mode : 0;  // openat2 refuses a mode otherwise
  how.resolve = kResolveInside;
  return static_cast<int>(::syscall(SYS_openat2, folder, path, &how, sizeof how));
}

int renameNoReplace(int fromFolder, const char* from, int toFolder, const char* to) {
  return ::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE);
}
#endif

bool isPlainName(std::string_view name) { return !name.empty() && name != "." && name != ".."; }

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

int FileDescriptor::release() { return std::exchange(fd_, -1); }

ConfinedFolder::Links ConfinedFolder::available() {
  static const Links links = [] {
    const FileDescriptor probe(openBeneath(AT_FDCWD, ".", O_PATH | O_CLOEXEC, 0));
    // A missing call, or one a system-call filter forbids.
    return !probe && (errno == ENOSYS || errno == EPERM) ? Links::Refuse : Links::FollowInside;
  }();
  return links;
}

ConfinedFolder::ConfinedFolder(std::filesystem::path root, Links links)
    : root_(std::move(root)), links_(links) {}

FileDescriptor ConfinedFolder::openRoot() const {
  return FileDescriptor(::open(root_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

FileDescriptor ConfinedFolder::open(const std::string& path, int flags, mode_t mode) const {
  const FileDescriptor root = openRoot();
  if (!root) return {};
  if (links_ == Links::FollowInside) {
    return FileDescriptor(
        openBeneath(root.get(), path.empty() ? "." : path.c_str(), flags | O_CLOEXEC, mode));
  }
  return walk(root.get(), path, flags, mode);
}

// One component at a time, each opened relative to the folder before it
// and none of them a link.
FileDescriptor ConfinedFolder::walk(int root, const std::string& path, int flags,
                                    mode_t mode) const {
  FileDescriptor folder;
  int at = root;
  std::string_view rest = path;
  for (size_t slash; (slash = rest.find('/')) != std::string_view::npos;) {
    const std::string part(rest.substr(0, slash));
    rest.remove_prefix(slash + 1);
    if (!isPlainName(part)) {
      errno = EXDEV;
      return {};
    }
    folder =
        FileDescriptor(::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder) return {};
    at = folder.get();
  }
  const std::string last = path.empty() ? "." : std::string(rest);
  if (!path.empty() && !isPlainName(last)) {
    errno = EXDEV;
    return {};
  }
  FileDescriptor file(::openat(at, last.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode));
  // With O_PATH, O_NOFOLLOW opens the link itself rather than failing.
  struct stat info {};
  if (file && (flags & O_PATH) != 0 && (::fstat(file.get(), &info) != 0 || S_ISLNK(info.st_mode))) {
    errno = ELOOP;
    return {};
  }
  return file;
}

bool ConfinedFolder::status(const std::string& path, struct stat& info) const {
  const FileDescriptor file = open(path, O_PATH);
  return file && ::fstat(file.get(), &info) == 0;
}

std::vector<std::string> ConfinedFolder::names(const std::string& folder) const {
  std::vector<std::string> names;
  FileDescriptor fd = open(folder, O_RDONLY | O_DIRECTORY);
  if (!fd) return names;
  DIR* directory = ::fdopendir(fd.get());
  if (directory == nullptr) return names;
  fd.release();  // the directory stream owns it now
  while (const dirent* entry = ::readdir(directory)) {
    if (isPlainName(entry->d_name)) names.emplace_back(entry->d_name);
  }
  ::closedir(directory);
  return names;
}

int ConfinedFolder::remove(const std::string& path) const {
  const auto [parent, name] = splitLast(path);
  if (!isPlainName(name)) return EXDEV;
  const FileDescriptor folder = open(parent, O_PATH | O_DIRECTORY);
  if (!folder) return errno;
  return ::unlinkat(folder.get(), name.c_str(), 0) == 0 ? 0 : errno;
}

int ConfinedFolder::setMode(const std::string& path, mode_t mode) const {
  const FileDescriptor file = open(path, O_PATH);
  if (!file) return errno;
  // A descriptor opened for the path alone cannot be changed with fchmod;
  // its entry in /proc names exactly the file that was reached.
  const std::string self = "/proc/self/fd/" + std::to_string(file.get());
  return ::chmod(self.c_str(), mode) == 0 ? 0 : errno;
}

int ConfinedFolder::makeFolder(const std::string& path, mode_t mode) const {
  const auto [parent, name] = splitLast(path);
  if (!isPlainName(name)) return EXDEV;
  const FileDescriptor folder = open(parent, O_PATH | O_DIRECTORY);
  if (!folder) return errno;
  return ::mkdirat(folder.get(), name.c_str(), mode) == 0 ? 0 : errno;
}

int ConfinedFolder::removeFolder(const std::string& path) const {
  const auto [parent, name] = splitLast(path);
  if (!isPlainName(name)) return EXDEV;
  const FileDescriptor folder = open(parent, O_PATH | O_DIRECTORY);
  if (!folder) return errno;
  return ::unlinkat(folder.get(), name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

int ConfinedFolder::rename(const std::string& from, const std::string& to) const {
  const auto [fromParent, fromName] = splitLast(from);
  const auto [toParent, toName] = splitLast(to);
  if (!isPlainName(fromName) || !isPlainName(toName)) return EXDEV;
  const FileDescriptor source = open(fromParent, O_PATH | O_DIRECTORY);
  if (!source) return errno;
  const FileDescriptor target = open(toParent, O_PATH | O_DIRECTORY);
  if (!target) return errno;
  return renameNoReplace(source.get(), fromName.c_str(), target.get(), toName.c_str()) == 0 ? 0
                                                                                            : errno;
}

std::pair<std::string, std::string> splitLast(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

std::string joinPath(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

}  // namespace mq::pc
