// The entries of a memory folder, one map from path to node; a file's
// bytes are shared with the handles open on it.
#include "pc/memory_folder.hpp"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "pc/confined_folder.hpp"

namespace mq::pc {

namespace {
constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;
}  // namespace

// One node is shared by its map entry and every handle open on it. A file that is removed, renamed
// or replaced therefore lives on for its open handles, until the last of them goes. The defaults
// describe an empty file written now; addFolder changes them for a folder.
struct MemoryFolder::Node {
  bool directory = false;
  mode_t mode = kFileMode;
  std::shared_ptr<std::vector<uint8_t>> bytes = std::make_shared<std::vector<uint8_t>>();
  time_t written = std::time(nullptr);
};

namespace {

class MemoryFile : public FolderFile {
 public:
  explicit MemoryFile(std::shared_ptr<MemoryFolder::Node> node) : node_(std::move(node)) {}

  size_t read(uint64_t position, uint8_t* data, size_t count) override {
    const std::vector<uint8_t>& bytes = *node_->bytes;
    // Reading at or past the end gives 0 bytes. The test also keeps the subtraction below from
    // wrapping. With 10 bytes stored, a read of 5 at position 8 gets 2.
    if (position >= bytes.size()) return 0;
    const size_t got = std::min<uint64_t>(count, bytes.size() - position);
    std::copy_n(bytes.begin() + static_cast<ptrdiff_t>(position), got, data);
    return got;
  }
  size_t write(uint64_t position, const uint8_t* data, size_t count) override {
    std::vector<uint8_t>& bytes = *node_->bytes;
    // Grows the file when the write ends past its end, and resize fills a gap with zeros: 2 bytes
    // written at position 10 of a 4-byte file make it 12 long, with zeros at 4 to 9. A count of 0
    // past the end still extends the file to the position.
    if (bytes.size() < position + count) bytes.resize(position + count);
    std::copy_n(data, count, bytes.begin() + static_cast<ptrdiff_t>(position));
    node_->written = std::time(nullptr);
    return count;
  }
  uint64_t size() override { return node_->bytes->size(); }
  // Shrinking drops the bytes past the new end and growing adds zeros. Other handles on the same
  // file see the new size at once.
  bool resize(uint64_t bytes) override {
    node_->bytes->resize(bytes);
    node_->written = std::time(nullptr);
    return true;
  }
  // Clears the write bits of owner, group and others: 0644 becomes 0444. The mode belongs to the
  // node, so status reports the change too.
  void makeReadOnly() override { node_->mode &= ~static_cast<mode_t>(0222); }

 private:
  std::shared_ptr<MemoryFolder::Node> node_;
};

// True for direct children only, since the whole parent path must match; entries deeper down do
// not count.
bool inFolder(const std::string& path, const std::string& folder) {
  return splitLast(path).first == folder;
}

}  // namespace

// Makes the missing parent folders first. An existing file is replaced by a new node rather than
// rewritten, so handles already open on it keep the old bytes.
void MemoryFolder::addFile(const std::string& path, std::string_view bytes) {
  addFolder(splitLast(path).first);
  auto node = std::make_shared<Node>();
  node->bytes->assign(bytes.begin(), bytes.end());
  entries_[path] = node;
}

void MemoryFolder::addFolder(const std::string& path) {
  // Ends the recursion at the root, whose path is empty and which has no entry, or at the first
  // ancestor that is already a folder. For "A/B" this makes "A" before "A/B".
  if (path.empty() || isFolder(path)) return;
  addFolder(splitLast(path).first);
  auto node = std::make_shared<Node>();
  node->directory = true;
  node->mode = kFolderMode;
  entries_[path] = node;
}

std::optional<std::string> MemoryFolder::file(const std::string& path) const {
  const auto it = entries_.find(path);
  if (it == entries_.end() || it->second->directory) return std::nullopt;
  return std::string(it->second->bytes->begin(), it->second->bytes->end());
}

bool MemoryFolder::isFolder(const std::string& path) const {
  if (path.empty()) return true;
  const auto it = entries_.find(path);
  return it != entries_.end() && it->second->directory;
}

// Tells whether a new entry may be made at the path: 0 if so, otherwise an errno value. A missing
// parent gives ENOENT, a parent that is a file ENOTDIR, and a path already taken EEXIST.
int MemoryFolder::placeFor(const std::string& path) const {
  const std::string parent = splitLast(path).first;
  if (!parent.empty() && entries_.count(parent) == 0) return ENOENT;
  if (!isFolder(parent)) return ENOTDIR;
  return entries_.count(path) != 0 ? EEXIST : 0;
}

// Looks through all entries, as a folder keeps no list of its children. A path that is no folder
// gives the same empty result as an empty folder.
std::vector<std::string> MemoryFolder::names(const std::string& folder) const {
  std::vector<std::string> result;
  if (!isFolder(folder)) return result;
  for (const auto& [path, node] : entries_) {
    if (inFolder(path, folder)) result.push_back(splitLast(path).second);
  }
  return result;
}

bool MemoryFolder::status(const std::string& path, FolderEntry& entry) const {
  if (path.empty()) {
    // The root has no node, so its entry is made up here.
    entry = {.directory = true, .mode = kFolderMode};
    return true;
  }
  const auto it = entries_.find(path);
  if (it == entries_.end()) return false;
  const Node& node = *it->second;
  entry = {.directory = node.directory,
           .regular = !node.directory,
           .mode = node.mode,
           .size = node.directory ? 0 : node.bytes->size(),
           .written = node.written};
  return true;
}

// A new file is entered first and then opened by the same look-up as an existing one. On failure
// the result is null and error says why; on success error is set only for a new file, so callers
// should test the pointer.
std::unique_ptr<FolderFile> MemoryFolder::open(const std::string& path, OpenAs how, int& error) {
  if (how == OpenAs::New) {
    error = placeFor(path);
    if (error != 0) return nullptr;
    entries_[path] = std::make_shared<Node>();
  }
  const auto it = entries_.find(path);
  if (it == entries_.end()) {
    error = ENOENT;
    return nullptr;
  }
  if (it->second->directory) {
    error = EISDIR;
    return nullptr;
  }
  auto file = std::make_unique<MemoryFile>(it->second);
  // Comes after the folder check, and goes through the handle so that the time of writing is
  // updated as well.
  if (how == OpenAs::Truncated) file->resize(0);
  return file;
}

int MemoryFolder::remove(const std::string& path) {
  const auto it = entries_.find(path);
  if (it == entries_.end()) return ENOENT;
  if (it->second->directory) return EISDIR;
  entries_.erase(it);
  return 0;
}

int MemoryFolder::setMode(const std::string& path, mode_t mode) {
  const auto it = entries_.find(path);
  if (it == entries_.end()) return ENOENT;
  // Keeps the permission bits and drops any file type bits: 0100644 is stored as 0644.
  it->second->mode = mode & 07777;
  return 0;
}

int MemoryFolder::makeFolder(const std::string& path) {
  // placeFor insists on an existing parent, so addFolder, which would create missing ones, adds
  // exactly one entry here.
  if (const int error = placeFor(path)) return error;
  addFolder(path);
  return 0;
}

int MemoryFolder::removeFolder(const std::string& path) {
  // The root has no entry, so trying to remove it gives ENOENT.
  const auto it = entries_.find(path);
  if (it == entries_.end()) return ENOENT;
  if (!it->second->directory) return ENOTDIR;
  if (!names(path).empty()) return ENOTEMPTY;
  entries_.erase(it);
  return 0;
}

// A folder moves with everything in it.
int MemoryFolder::rename(const std::string& from, const std::string& to) {
  if (entries_.count(from) == 0) return ENOENT;
  if (const int error = placeFor(to)) return error;
  // A folder cannot move into itself: with "A" going to "A/B", the new parent would be moved away
  // along with the rest.
  if (to.starts_with(from + "/")) return EINVAL;
  std::vector<std::pair<std::string, std::shared_ptr<Node>>> moved;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The added slash keeps neighbours out: moving "A" takes "A/X" but not "AB". Only the front of
    // the path is exchanged, so with "B" as the target "A/X" becomes "B/X".
    if (it->first == from || it->first.starts_with(from + "/")) {
      moved.emplace_back(to + it->first.substr(from.size()), it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // Entered only after the walk, so that the loop cannot meet entries it has already moved. The
  // nodes themselves are kept, and open handles stay valid.
  for (auto& [path, node] : moved) entries_[path] = std::move(node);
  return 0;
}

}  // namespace mq::pc
