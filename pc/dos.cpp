// DOS file services over a folder: name resolution, the file handles
// and their positions, the disk transfer area and the directory search.
#include "pc/dos.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <string_view>

#include "pc/confined_folder.hpp"
#include "pc/host_folder.hpp"
#include "pc/machine.hpp"
#include "pc/memory_map.hpp"

namespace mq::pc {
namespace {

namespace fs = std::filesystem;
using namespace dos;

// The first number addHandle tries: in DOS 0 to 4 belong to the standard devices, so a program's
// own files begin at 5.
constexpr uint16_t kFirstHandle = 5;
// Checked by create and open before they add a handle. As the lowest free number is taken, 20 open
// files hold the numbers 5 to 24.
constexpr size_t kMaxOpenFiles = 20;
// The terminating zero counts among the bytes looked at, so the longest name accepted has 127
// characters.
constexpr size_t kMaxNameBytes = 128;
constexpr size_t kMaxDirectoryName = 64;  // the buffer of function 47h
// 33,554,432 bytes. Only write applies this limit; a larger host file can still be opened and
// read.
constexpr uint32_t kMaxFileSize = 32u << 20;
constexpr uint8_t kDriveC = 3;  // drive numbers from 1 = A:
// The access mode is the low three bits of AL. The sharing bits above are dropped: 42h gives 2,
// read and write.
constexpr uint8_t kAccessMask = 0x07;
constexpr uint8_t kReadOnlyAccess = 0;
constexpr uint8_t kWriteOnlyAccess = 1;
constexpr uint8_t kReadWriteAccess = 2;

// The search record in the DTA: the search's own state first, then the
// entry found.
namespace dta {
constexpr uint16_t kDrive = 0x00;
constexpr uint16_t kPattern = 0x01;  // 11 bytes
constexpr uint16_t kMask = 0x0C;
// Where the next search resumes, as a position in the sorted listing.
constexpr uint16_t kNextIndex = 0x0D;    // word
// An index into searchedDirectories_, since a path would not fit in the record's state.
constexpr uint16_t kDirectoryId = 0x0F;  // word
constexpr uint16_t kAttribute = 0x15;
constexpr uint16_t kTime = 0x16;  // word
constexpr uint16_t kDate = 0x18;  // word
constexpr uint16_t kSize = 0x1A;  // dword
// At most 8 + 1 + 3 characters and a terminating zero.
constexpr uint16_t kName = 0x1E;  // 13 bytes
constexpr uint16_t kNameBytes = 13;
}  // namespace dta

// Host errno to DOS error code. Whatever is not listed, EEXIST and EXDEV among them, is reported
// as access denied.
uint16_t errorOf(int code) {
  switch (code) {
    case ENOENT:
    case ENOTDIR:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    default:
      return kAccessDenied;
  }
}

void copyToMemory(Machine& machine, uint16_t segment, uint16_t offset, const uint8_t* data,
                  size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // The offset is cut to 16 bits before the address is formed, so a buffer that runs past FFFFh
    // continues at 0000h of the same segment, not in the next one.
    machine.poke(Machine::physical(segment, static_cast<uint16_t>(offset + i)), data[i]);
  }
}

// The counterpart of copyToMemory, with the same wrap inside the segment.
std::vector<uint8_t> copyFromMemory(const Machine& machine, uint16_t segment, uint16_t offset,
                                    size_t count) {
  std::vector<uint8_t> data(count);
  for (size_t i = 0; i < count; ++i) {
    data[i] = machine.peek(Machine::physical(segment, static_cast<uint16_t>(offset + i)));
  }
  return data;
}

// The modification time as DOS packs it: time = hours << 11 | minutes << 5 |
// seconds / 2, date = (year - 1980) << 9 | month << 5 | day.
std::pair<uint16_t, uint16_t> dosTimeAndDate(std::time_t written) {
  std::tm local{};
  localtime_r(&written, &local);
  // tm_year counts from 1900, so 80 is 1980, the first year the packed date can hold. Earlier
  // times become midnight on 1 January 1980, as a negative year would spill over the other bits.
  if (local.tm_year < 80) return {0, (1 << 5) | 1};
  // Seconds are kept in steps of two to fit five bits: 13:45:30 gives 26624 + 1440 + 15 = 6DAFh.
  const auto time =
      static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  // tm_mon counts from 0 and DOS months from 1. 15 March 1995 gives 15 << 9 | 3 << 5 | 15 = 1E6Fh.
  const auto date = static_cast<uint16_t>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) |
                                          local.tm_mday);
  return {time, date};
}

// "\", "/", "C:\": the folder itself.
bool isRootName(std::string_view name) {
  if (name.size() >= 2 && name[1] == ':' && (name[0] == 'C' || name[0] == 'c'))
    name.remove_prefix(2);
  return name == "\\" || name == "/";
}

// Host names below the folder as one path.
std::string hostPath(const std::vector<std::string>& directories) {
  // Starts empty, so no directories at all give "", which names the folder itself; {"A", "B"}
  // gives "A/B".
  std::string path;
  for (const std::string& d : directories) path = joinPath(path, d);
  return path;
}

// The parts are views into the argument, which must outlive them. Empty parts are kept, since
// locate reads meaning from them: "\A" gives {"", "A"} and "A\" gives {"A", ""}.
std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs one past the end so that the last part is closed too. There is thus at least one part,
  // even for an empty name, and locate may call back() unchecked.
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\' || path[i] == '/') {
      parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

// What a handle number stands for. The position is kept here and passed along with every transfer,
// so two handles on one file move independently. It may lie past the end of the file.
struct DosFiles::OpenFile {
  std::unique_ptr<FolderFile> file;
  uint8_t access = kReadOnlyAccess;
  uint32_t position = 0;
};

// Until another folder is set, drive C is the host's current directory. drive_ is built from
// folder_, so folder_ has to be declared ahead of it in the class.
DosFiles::DosFiles(Machine& machine)
    : machine_(machine),
      folder_("."),
      drive_(std::make_shared<HostFolder>(folder_)),
      dtaSegment_(kPspSegment) {}
// Defined here rather than in the header because destroying the handles needs the complete
// OpenFile type.
DosFiles::~DosFiles() = default;

void DosFiles::setCurrentDirectory(const fs::path& folder) {
  folder_ = folder;
  drive_ = std::make_shared<HostFolder>(folder);
  // The names of the current directory belong to the former folder and mean nothing in the new
  // one, so the program starts at the root again.
  subdirectory_.clear();
}

// The folder must not be null: later services use drive_ without a check. folder_ is emptied, as
// the drive no longer stands for a host path given to this class.
void DosFiles::setFolder(std::shared_ptr<DosFolder> folder) {
  folder_.clear();
  drive_ = std::move(folder);
  subdirectory_.clear();
}

// The DOS way to report failure: carry set and the code in AX. Handlers use it as "return
// fail(...)", which works because both return void.
void DosFiles::fail(Regs& regs, uint16_t error) const {
  regs.ax = error;
  regs.carry = true;
}

void DosFiles::service(Regs& regs) {
  // Cleared before the dispatch, so a handler that succeeds need not touch it and one that fails
  // sets it through fail.
  regs.carry = false;
  switch (regs.ah()) {
    case 0x19:
      // This function counts drives from 0 = A:, unlike kDriveC, so C: is 2.
      regs.al() = kDriveC - 1;
      break;
    case 0x1A:
      // Only the address is remembered; the directory search writes to memory there later, and
      // findNext reads its state back from it.
      dtaSegment_ = regs.ds;
      dtaOffset_ = regs.dx;
      break;
    case 0x2F:
      regs.es = dtaSegment_;
      regs.bx = dtaOffset_;
      break;
    case 0x30:
      regs.ax = 0x0005;  // major version in AL, minor in AH
      regs.bx = 0;
      regs.cx = 0;
      break;
    case 0x39:
      makeDirectory(regs);
      break;
    case 0x3A:
      removeDirectory(regs);
      break;
    case 0x3B:
      changeDirectory(regs);
      break;
    case 0x3C:
      create(regs);
      break;
    case 0x3D:
      open(regs);
      break;
    case 0x3E:
      close(regs);
      break;
    case 0x3F:
      read(regs);
      break;
    case 0x40:
      write(regs);
      break;
    case 0x41:
      remove(regs);
      break;
    case 0x42:
      seek(regs);
      break;
    case 0x43:
      attributes(regs);
      break;
    case 0x47:
      currentDirectoryName(regs);
      break;
    case 0x4E:
      findFirst(regs);
      break;
    case 0x4F:
      findNext(regs);
      break;
    case 0x56:
      rename(regs);
      break;
    default:
      // An unsupported function clears AL and leaves AH as it was, unlike fail, which replaces the
      // whole of AX.
      regs.al() = 0;
      regs.carry = true;
      break;
  }
}

// ---- Names ------------------------------------------------------------------

std::optional<std::string> DosFiles::readName(uint16_t segment, uint16_t offset) const {
  std::string name;
  for (size_t i = 0; i < kMaxNameBytes; ++i) {
    const char c = static_cast<char>(
        machine_.peek(Machine::physical(segment, static_cast<uint16_t>(offset + i))));
    if (c == '\0') return name;
    name.push_back(c);
  }
  // No zero within the limit: callers turn this into path not found. An empty name is different
  // and comes back as an empty string.
  return std::nullopt;
}

// Read afresh from the folder at every call, so changes made on the host show up at once. lookUp
// and searchFrom both build on it, and so see the same entries.
std::vector<DosFiles::Entry> DosFiles::listing(const std::string& directory) const {
  std::vector<Entry> entries;
  for (const std::string& hostName : drive_->names(directory)) {
    const std::optional<FcbName> name = fcbName(hostName);
    // A host name without a DOS form stays invisible to the program.
    if (!name) continue;
    // What the entry leads to, or nothing for a link out of the folder.
    Entry entry{joinPath(directory, hostName), *name};
    FolderEntry info;
    if (!drive_->status(entry.path, info)) continue;
    // Devices, pipes and sockets have no place on a DOS disk.
    if (!info.regular && !info.directory) continue;
    entry.directory = info.directory;
    entry.mode = info.mode;
    entry.size = entry.directory ? 0 : info.size;
    entry.written = info.written;
    entries.push_back(entry);
  }
  // Sorted by the DOS name, then by the host name, so that every search
  // and every look-up sees the same order on every host.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Host names that differ only in case share one DOS name; the path then settles the order.
    // "A.TXT" sorts before "a.txt", so lookUp finds the former on every run.
    return a.name != b.name ? a.name < b.name : a.path < b.path;
  });
  return entries;
}

// Returns the first match. Of several host names with the same DOS name, the later ones cannot be
// reached by name.
std::optional<DosFiles::Entry> DosFiles::lookUp(const std::string& directory,
                                                const FcbName& name) const {
  for (const Entry& entry : listing(directory)) {
    if (entry.name == name) return entry;
  }
  return std::nullopt;
}

// Compares the raw host names without asking for their status, so it also sees entries that
// listing leaves out, such as links out of the folder. A host name with no DOS form compares
// unequal.
bool DosFiles::nameInUse(const std::string& directory, const FcbName& name) const {
  const std::vector<std::string> names = drive_->names(directory);
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& hostName) { return fcbName(hostName) == name; });
}

// Resolves everything but the last component, which is handed back unchecked because it may be a
// new name or a search pattern. With the current directory {"Games"}, "..\DATA\A.TXT" drops
// "Games", finds the host's "data" below the root and yields directory "data" and last "A.TXT".
// The outputs are written only on success.
uint16_t DosFiles::locate(std::string_view name, Location& where,
                          std::vector<std::string>* folders) const {
  if (name.size() >= 2 && name[1] == ':') {
    if (upperAscii(name.substr(0, 1)) != "C") return kPathNotFound;
    name.remove_prefix(2);
  }
  std::vector<std::string_view> parts = splitPath(name);
  std::vector<std::string> directories;
  // An empty first part means a leading separator only if more parts follow; an empty name also
  // splits into one empty part and stays relative.
  if (parts.size() > 1 && parts.front().empty()) {
    parts.erase(parts.begin());  // a leading backslash: from the root
  } else {
    // A copy: the walk below adds and drops names without moving the program's current directory.
    directories = subdirectory_;
  }
  const std::string_view last = parts.back();
  parts.pop_back();

  for (std::string_view part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      // The folder is the root: there is no way above it.
      if (directories.empty()) return kPathNotFound;
      directories.pop_back();
      continue;
    }
    const std::optional<FcbName> component = fcbName(part);
    if (!component) return kPathNotFound;
    const std::optional<Entry> entry = lookUp(hostPath(directories), *component);
    if (!entry || !entry->directory) return kPathNotFound;
    // The host's own spelling is kept, not the program's, so that the path also opens on a host
    // that tells upper from lower case.
    directories.push_back(splitLast(entry->path).second);
  }
  where.directory = hostPath(directories);
  where.last = std::string(last);
  if (folders != nullptr) *folders = directories;
  return 0;
}

// The shared start of the services that take an existing name at DS:DX. When it returns nothing,
// the error is already in the registers and the caller just returns.
std::optional<DosFiles::Entry> DosFiles::existingEntry(Regs& regs) {
  const std::optional<std::string> name = readName(regs.ds, regs.dx);
  if (!name) {
    fail(regs, kPathNotFound);
    return std::nullopt;
  }
  Location where;
  if (const uint16_t error = locate(*name, where)) {
    fail(regs, error);
    return std::nullopt;
  }
  const std::optional<FcbName> last = fcbName(where.last);
  std::optional<Entry> entry = last ? lookUp(where.directory, *last) : std::nullopt;
  if (!entry) fail(regs, kFileNotFound);
  return entry;
}

uint8_t DosFiles::attributesOf(const Entry& entry) const {
  if (entry.directory) return kAttrDirectory;
  // The owner's write permission stands for the read-only attribute. Hidden and system have no
  // counterpart here and are never reported.
  const bool writable = (entry.mode & S_IWUSR) != 0;
  return static_cast<uint8_t>(kAttrArchive | (writable ? 0 : kAttrReadOnly));
}

// ---- Handles ----------------------------------------------------------------

DosFiles::OpenFile* DosFiles::handle(Regs& regs) {
  // Looks up the handle in BX. The pointer belongs to handles_ and is good until close erases the
  // entry; on null the error is already set.
  const auto it = handles_.find(regs.bx);
  if (it == handles_.end()) {
    fail(regs, kInvalidHandle);
    return nullptr;
  }
  return it->second.get();
}

uint16_t DosFiles::addHandle(std::unique_ptr<OpenFile> file) {
  // The lowest free number is used, as in DOS: with 5, 6 and 7 open and 6 closed, the next file
  // gets 6.
  uint16_t number = kFirstHandle;
  while (handles_.count(number) != 0) ++number;
  handles_[number] = std::move(file);
  return number;
}

void DosFiles::create(Regs& regs) {
  const std::optional<std::string> name = readName(regs.ds, regs.dx);
  Location where;
  if (!name) return fail(regs, kPathNotFound);
  if (const uint16_t error = locate(*name, where)) return fail(regs, error);
  const std::optional<FcbName> last = fcbName(where.last);
  if (!last) return fail(regs, kPathNotFound);
  // Volume labels and directories are not made through this function.
  if ((regs.cx & (kAttrVolume | kAttrDirectory)) != 0) return fail(regs, kAccessDenied);
  // Must come before the file is opened: opening it truncated would empty it even though no handle
  // could be given out.
  if (handles_.size() >= kMaxOpenFiles) return fail(regs, kTooManyOpenFiles);

  // An existing file of that name, in whatever case, is truncated; a new
  // one takes the name as the program wrote it.
  const std::optional<Entry> existing = lookUp(where.directory, *last);
  if (existing && (attributesOf(*existing) & (kAttrDirectory | kAttrReadOnly)) != 0) {
    return fail(regs, kAccessDenied);
  }
  // The name of an entry DOS cannot reach (a link out of the folder) is
  // taken: no second file beside it.
  if (!existing && nameInUse(where.directory, *last)) return fail(regs, kAccessDenied);
  // A new name must really be new: the folder refuses an entry DOS cannot
  // see (a link out of the folder, a dangling one) rather than following it.
  int error = 0;
  auto file = std::make_unique<OpenFile>();
  file->access = kReadWriteAccess;
  // An existing file is opened by its host path, whose spelling may differ from the program's.
  file->file = existing ? drive_->open(existing->path, OpenAs::Truncated, error)
                        : drive_->open(joinPath(where.directory, where.last), OpenAs::New, error);
  if (!file->file) return fail(regs, errorOf(error));
  // Set after opening, so the new handle keeps its read and write access while later opens for
  // writing are refused.
  if ((regs.cx & kAttrReadOnly) != 0) file->file->makeReadOnly();
  regs.ax = addHandle(std::move(file));
}

void DosFiles::open(Regs& regs) {
  const uint8_t access = regs.al() & kAccessMask;
  // The mask lets through 0 to 7, but only 0, 1 and 2 are access modes.
  if (access > kReadWriteAccess) return fail(regs, kInvalidAccessCode);
  const std::optional<Entry> entry = existingEntry(regs);
  if (!entry) return;
  if (handles_.size() >= kMaxOpenFiles) return fail(regs, kTooManyOpenFiles);
  const uint8_t attributes = attributesOf(*entry);
  if ((attributes & kAttrDirectory) != 0) return fail(regs, kAccessDenied);
  if (access != kReadOnlyAccess && (attributes & kAttrReadOnly) != 0)
    return fail(regs, kAccessDenied);

  int error = 0;
  auto file = std::make_unique<OpenFile>();
  file->access = access;
  // Write-only is opened for both on the host; read refuses it by the access recorded above.
  file->file = drive_->open(entry->path,
                            access == kReadOnlyAccess ? OpenAs::Read : OpenAs::ReadWrite, error);
  if (!file->file) return fail(regs, errorOf(error));
  regs.ax = addHandle(std::move(file));
}

void DosFiles::close(Regs& regs) {
  if (handle(regs) == nullptr) return;
  // Destroys the OpenFile and with it the FolderFile it owns. The number is free for the next
  // file.
  handles_.erase(regs.bx);
}

void DosFiles::read(Regs& regs) {
  OpenFile* file = handle(regs);
  if (file == nullptr) return;
  if (file->access == kWriteOnlyAccess) return fail(regs, kAccessDenied);
  const uint64_t size = file->file->size();
  // Limits the request to what is left: at position 900 of 1000 bytes, a request for 512 gives
  // 100. At or past the end it is 0, which the program sees as AX = 0 without carry, the DOS sign
  // for end of file.
  const size_t wanted =
      file->position >= size
          ? 0
          : static_cast<size_t>(std::min<uint64_t>(regs.cx, size - file->position));
  std::vector<uint8_t> data(wanted);
  size_t got = 0;
  if (wanted > 0) got = file->file->read(file->position, data.data(), wanted);
  copyToMemory(machine_, regs.ds, regs.dx, data.data(), got);
  // Advances by what was really read, which may be less than wanted.
  file->position += static_cast<uint32_t>(got);
  regs.ax = static_cast<uint16_t>(got);
}

void DosFiles::write(Regs& regs) {
  OpenFile* file = handle(regs);
  if (file == nullptr) return;
  if (file->access == kReadOnlyAccess) return fail(regs, kAccessDenied);
  // What lies past the largest file is as on a full disk: not written.
  const uint32_t room = file->position >= kMaxFileSize ? 0 : kMaxFileSize - file->position;
  // In DOS a write of no bytes sets the file's length to the current position, cutting or
  // extending it. Past the size limit the file is left alone.
  if (regs.cx == 0) {
    regs.ax = 0;
    if (room == 0) return;
    if (!file->file->resize(file->position)) fail(regs, kAccessDenied);
    return;
  }
  // At position 33,554,000 the room is 432 bytes, so a request for 1000 copies and writes 432.
  const std::vector<uint8_t> data =
      copyFromMemory(machine_, regs.ds, regs.dx, std::min<uint32_t>(regs.cx, room));
  size_t written = 0;
  if (!data.empty()) written = file->file->write(file->position, data.data(), data.size());
  file->position += static_cast<uint32_t>(written);
  // A short write is reported by a count below CX, with carry clear; programs compare the two to
  // notice a full disk.
  regs.ax = static_cast<uint16_t>(written);
}

void DosFiles::seek(Regs& regs) {
  OpenFile* file = handle(regs);
  if (file == nullptr) return;
  // CX holds the high word. Unsigned addition also serves for negative distances: from position
  // 100, FFFFFFF6h (-10) leads to 90.
  const uint32_t offset = (static_cast<uint32_t>(regs.cx) << 16) | regs.dx;
  // DOS adds in 32 bits: a position before the start wraps to a large one,
  // from which reads give nothing.
  switch (regs.al()) {
    case 0:
      file->position = offset;
      break;
    case 1:
      file->position += offset;
      break;
    case 2:
      // Counts from the end. The size is limited to 32 bits before the offset is added, and the
      // sum may wrap like the others.
      file->position =
          static_cast<uint32_t>(std::min<uint64_t>(file->file->size(), UINT32_MAX)) + offset;
      break;
    default:
      return fail(regs, kInvalidFunction);
  }
  // The new position goes back in DX:AX; moving 0 from the current position is thus how a program
  // asks where it is.
  regs.dx = static_cast<uint16_t>(file->position >> 16);
  regs.ax = static_cast<uint16_t>(file->position & 0xFFFF);
}

void DosFiles::remove(Regs& regs) {
  const std::optional<Entry> entry = existingEntry(regs);
  if (!entry) return;
  // On a POSIX host a file's own mode does not prevent its removal, so the read-only attribute has
  // to be enforced here.
  if ((attributesOf(*entry) & (kAttrDirectory | kAttrReadOnly)) != 0)
    return fail(regs, kAccessDenied);
  if (drive_->remove(entry->path) != 0) fail(regs, kAccessDenied);
}

void DosFiles::attributes(Regs& regs) {
  // AL is 0 to read the attributes and 1 to set them.
  if (regs.al() > 1) return fail(regs, kInvalidFunction);
  const std::optional<Entry> entry = existingEntry(regs);
  if (!entry) return;
  if (regs.al() == 0) {
    regs.cx = attributesOf(*entry);
    return;
  }
  if ((regs.cx & (kAttrVolume | kAttrDirectory)) != 0) return fail(regs, kAccessDenied);
  // Setting attributes on a directory succeeds without changing anything, since only the read-only
  // bit is carried over and it is not kept for directories.
  if (entry->directory) return;
  // Only the owner's write bit changes; the other permissions stay. Mode 0644 becomes 0444 when
  // made read-only, and 0644 again when that is lifted.
  const mode_t mode =
      (regs.cx & kAttrReadOnly) != 0 ? entry->mode & ~S_IWUSR : entry->mode | S_IWUSR;
  if (drive_->setMode(entry->path, mode) != 0) fail(regs, kAccessDenied);
}

// ---- Directories ------------------------------------------------------------

void DosFiles::changeDirectory(Regs& regs) {
  const std::optional<std::string> name = readName(regs.ds, regs.dx);
  if (!name || name->empty()) return fail(regs, kPathNotFound);
  if (isRootName(*name)) {
    subdirectory_.clear();
    return;
  }
  // With a separator appended every component names a directory.
  Location where;
  std::vector<std::string> folders;
  // "DATA" becomes "DATA\", which splits into "DATA" and an empty last part, so locate checks DATA
  // itself as a directory.
  if (const uint16_t error = locate(*name + "\\", where, &folders)) return fail(regs, error);
  // Replaced only once the whole path has been found; a failed change leaves the current directory
  // as it was.
  subdirectory_ = folders;
}

// Shared by makeDirectory and rename, which pass different registers for the name. On true, where
// holds an existing directory and a valid last name not in use there; on false the error is
// already set.
bool DosFiles::newEntryPlace(Regs& regs, uint16_t segment, uint16_t offset, Location& where) {
  const std::optional<std::string> name = readName(segment, offset);
  if (!name) {
    fail(regs, kPathNotFound);
    return false;
  }
  if (const uint16_t error = locate(*name, where)) {
    fail(regs, error);
    return false;
  }
  const std::optional<FcbName> last = fcbName(where.last);
  if (!last) {
    fail(regs, kPathNotFound);
    return false;
  }
  // A name in use, even by an entry DOS cannot reach, stays as it is.
  if (nameInUse(where.directory, *last)) {
    fail(regs, kAccessDenied);
    return false;
  }
  return true;
}

void DosFiles::makeDirectory(Regs& regs) {
  Location where;
  if (!newEntryPlace(regs, regs.ds, regs.dx, where)) return;
  // The directory gets the name as the program wrote it, not the form used for comparing.
  if (const int error = drive_->makeFolder(joinPath(where.directory, where.last))) {
    fail(regs, errorOf(error));
  }
}

void DosFiles::removeDirectory(Regs& regs) {
  const std::optional<Entry> entry = existingEntry(regs);
  if (!entry) return;
  if (!entry->directory) return fail(regs, kPathNotFound);
  // The current directory, or one it lies in, stays.
  const std::string current = hostPath(subdirectory_) + "/";
  // The slash added to both sides makes whole names compare: "GAMES/" is no start of "GAMES2/",
  // while "A/" is one of "A/B/", so A cannot go while A/B is current. At the root the left side is
  // just "/", which matches no entry.
  if (current.starts_with(entry->path + "/")) return fail(regs, kRemoveCurrentDirectory);
  if (drive_->removeFolder(entry->path) != 0) fail(regs, kAccessDenied);
}

// DS:DX names the file, ES:DI its new name, in the same or another directory.
void DosFiles::rename(Regs& regs) {
  const std::optional<Entry> entry = existingEntry(regs);
  if (!entry) return;
  // Directories are not renamed by this function, only files.
  if (entry->directory) return fail(regs, kAccessDenied);
  Location where;
  // The old name is checked first, so its error wins. A name in use includes the file's own, so a
  // rename that changes only the case is refused.
  if (!newEntryPlace(regs, regs.es, regs.di, where)) return;
  if (const int error = drive_->rename(entry->path, joinPath(where.directory, where.last))) {
    fail(regs, errorOf(error));
  }
}

void DosFiles::currentDirectoryName(Regs& regs) {
  // 0 in DL means the current drive, which is C: here.
  if (regs.dl() != 0 && regs.dl() != kDriveC) return fail(regs, kInvalidDrive);
  std::string text;
  for (const std::string& folder : subdirectory_) {
    if (!text.empty()) text.push_back('\\');
    // The name can be converted without a check: subdirectory_ is filled from entries of listing,
    // which drops those with no DOS form.
    text += displayName(*fcbName(folder));
  }
  // Leaves one byte of the caller's 64 for the zero, so at most 63 characters are stored. The text
  // has no leading backslash, and the root is an empty string.
  text.resize(std::min(text.size(), kMaxDirectoryName - 1));
  text.push_back('\0');
  copyToMemory(machine_, regs.ds, regs.si, reinterpret_cast<const uint8_t*>(text.data()),
               text.size());
  regs.ax = 0x0100;
}

// ---- Directory search -------------------------------------------------------

void DosFiles::findFirst(Regs& regs) {
  const std::optional<std::string> name = readName(regs.ds, regs.dx);
  if (!name) return fail(regs, kPathNotFound);
  if (name->empty()) return fail(regs, kFileNotFound);
  Location where;
  if (const uint16_t error = locate(*name, where)) return fail(regs, error);
  const std::optional<FcbName> pattern = fcbName(where.last, true);
  if (!pattern) return fail(regs, kFileNotFound);

  // Each directory is remembered once and its place in the list is its number. Entries are added
  // at the end, so numbers held in older search records keep their meaning.
  auto known = std::find(searchedDirectories_.begin(), searchedDirectories_.end(), where.directory);
  if (known == searchedDirectories_.end()) {
    searchedDirectories_.push_back(where.directory);
    known = searchedDirectories_.end() - 1;
  }
  const auto id = static_cast<uint16_t>(known - searchedDirectories_.begin());
  const uint8_t mask = regs.cl();
  // The whole state of the search goes into the program's memory, not into this object, so a
  // program can run several searches by switching the DTA between them.
  machine_.poke(dtaAddress(dta::kDrive), kDriveC);
  copyToMemory(machine_, dtaSegment_, static_cast<uint16_t>(dtaOffset_ + dta::kPattern),
               reinterpret_cast<const uint8_t*>(pattern->data()), pattern->size());
  machine_.poke(dtaAddress(dta::kMask), mask);
  machine_.pokeWord(dtaAddress(dta::kDirectoryId), id);
  if (!searchFrom(id, *pattern, mask, 0)) fail(regs, kFileNotFound);
}

void DosFiles::findNext(Regs& regs) {
  const uint16_t id = machine_.peekWord(dtaAddress(dta::kDirectoryId));
  // The record lies in memory the program may overwrite, so the drive and the directory number are
  // checked before the number is used as an index.
  if (machine_.peek(dtaAddress(dta::kDrive)) != kDriveC || id >= searchedDirectories_.size()) {
    return fail(regs, kNoMoreFiles);
  }
  FcbName pattern;
  for (size_t i = 0; i < pattern.size(); ++i) {
    pattern[i] =
        static_cast<char>(machine_.peek(dtaAddress(static_cast<uint16_t>(dta::kPattern + i))));
  }
  const uint8_t mask = machine_.peek(dtaAddress(dta::kMask));
  if (!searchFrom(id, pattern, mask, machine_.peekWord(dtaAddress(dta::kNextIndex)))) {
    fail(regs, kNoMoreFiles);
  }
}

// Built from the current DTA at each use, and wrapped inside its segment like the other copies.
uint32_t DosFiles::dtaAddress(uint16_t field) const {
  return Machine::physical(dtaSegment_, static_cast<uint16_t>(dtaOffset_ + field));
}

bool DosFiles::searchFrom(uint16_t directoryId, const FcbName& pattern, uint8_t mask,
                          uint16_t index) {
  // The directory is listed again for every step, so index counts positions in the fresh listing
  // and depends on its fixed order.
  const std::vector<Entry> entries = listing(searchedDirectories_[directoryId]);
  // Hidden, system and directory entries are found only when asked for; a
  // search for the volume label alone finds none, as the folder has none.
  const auto special = static_cast<uint8_t>(kAttrHidden | kAttrSystem | kAttrDirectory);
  for (size_t i = index; mask != kAttrVolume && i < entries.size(); ++i) {
    const uint8_t attributes = attributesOf(entries[i]);
    // Skips an entry with a special attribute the mask does not name. With mask 0 a directory is
    // passed over; with the directory bit set, directories are found as well as plain files, not
    // instead of them. Read-only and archive play no part.
    if ((attributes & special & ~mask) != 0 || !fcbMatches(pattern, entries[i].name)) continue;
    writeFound(entries[i], attributes);
    // One past the entry found, so that the next call does not return it again.
    machine_.pokeWord(dtaAddress(dta::kNextIndex), static_cast<uint16_t>(i + 1));
    return true;
  }
  // Parks the search at the end, so asking again after the last match fails again instead of
  // starting over.
  machine_.pokeWord(dtaAddress(dta::kNextIndex),
                    static_cast<uint16_t>(std::min<size_t>(entries.size(), UINT16_MAX)));
  return false;
}

void DosFiles::writeFound(const Entry& entry, uint8_t attributes) {
  // The record has 32 bits for the size; a larger host file is shown as FFFFFFFFh.
  const auto size = static_cast<uint32_t>(std::min<uint64_t>(entry.size, UINT32_MAX));
  const auto [time, date] = dosTimeAndDate(entry.written);
  machine_.poke(dtaAddress(dta::kAttribute), attributes);
  machine_.pokeWord(dtaAddress(dta::kTime), time);
  machine_.pokeWord(dtaAddress(dta::kDate), date);
  // Low word first, then the high word two bytes on: 70,000 is stored as 1170h and 0001h.
  machine_.pokeWord(dtaAddress(dta::kSize), static_cast<uint16_t>(size & 0xFFFF));
  machine_.pokeWord(dtaAddress(static_cast<uint16_t>(dta::kSize + 2)),
                    static_cast<uint16_t>(size >> 16));
  std::string name = displayName(entry.name);
  // Padding to the full field ends the name with a zero and wipes what a longer name from the
  // previous match left behind.
  name.resize(dta::kNameBytes, '\0');
  copyToMemory(machine_, dtaSegment_, static_cast<uint16_t>(dtaOffset_ + dta::kName),
               reinterpret_cast<const uint8_t*>(name.data()), name.size());
}

}  // namespace mq::pc
