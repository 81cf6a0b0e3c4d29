// The file statements over DOS (INT 21h): each open file has a DOS handle
// and a buffer in the run time's conventional memory (pc::kBasicDataSegment)
// that DOS reads into and writes from; records, sequential input and the
// text of PRINT # pass through it over the bus.
// Depends on: basic/files, basic/errors, basic/strings, pc/machine.
#include "basic/files.hpp"

#include <algorithm>
#include <functional>
#include <map>

#include "basic/errors.hpp"
#include "basic/strings.hpp"
#include "basic/text.hpp"
#include "pc/memory_map.hpp"
#include "pc/run.hpp"

namespace mq::basic {
namespace {

// DOS functions (AH) and error codes (AX with carry).
constexpr uint8_t kDosCreate = 0x3C;
constexpr uint8_t kDosOpen = 0x3D;
constexpr uint8_t kDosClose = 0x3E;
constexpr uint8_t kDosRead = 0x3F;
constexpr uint8_t kDosWrite = 0x40;
constexpr uint8_t kDosSeek = 0x42;
constexpr uint8_t kDosMakeDirectory = 0x39;
constexpr uint8_t kDosRemoveDirectory = 0x3A;
constexpr uint8_t kDosChangeDirectory = 0x3B;
constexpr uint8_t kDosDelete = 0x41;
constexpr uint8_t kDosSetDta = 0x1A;
constexpr uint8_t kDosFindFirst = 0x4E;
constexpr uint8_t kDosFindNext = 0x4F;
constexpr uint8_t kDosRename = 0x56;
// FindFiles takes this code as the normal end of a listing, not as a failure.
constexpr uint16_t kDosNoMoreFiles = 18;
constexpr uint16_t kDtaNameOffset = 0x1E;
constexpr uint16_t kDtaAttributeOffset = 0x15;
constexpr uint8_t kDirectoryAttribute = 0x10;
constexpr uint8_t kReadAccess = 0;
constexpr uint8_t kReadWriteAccess = 2;
constexpr uint8_t kFromStart = 0;
constexpr uint8_t kFromEnd = 2;
constexpr uint16_t kDosFileNotFound = 2;
constexpr uint16_t kDosPathNotFound = 3;
constexpr uint16_t kDosTooManyFiles = 4;
constexpr uint16_t kDosAccessDenied = 5;
constexpr uint16_t kDosInvalidHandle = 6;

constexpr int kMaxFileNumber = 255;
constexpr int kMaxRecordLength = 32767;
// The largest piece moved at a time for sequential and BINARY files. Open never gives a file a
// smaller buffer, so such a piece fits.
constexpr uint16_t kSequentialBuffer = 512;
constexpr int kLocRecordBytes = 128;  // LOC of a sequential file counts 128-byte blocks
constexpr char kCtrlZ = 0x1A;
constexpr char kCr = 13;
constexpr char kLf = 10;

// The first paragraphs of the run time's memory hold the name given to DOS;
// the file buffers follow.
constexpr uint16_t kNameSegment = pc::kBasicDataSegment;
// The limit counts the closing zero byte, so a name has at most 127 characters. 128 bytes are 8
// paragraphs, which puts the first file buffer 8 segments above the name.
constexpr uint16_t kNameBytes = 128;
constexpr uint16_t kFirstBufferSegment = pc::kBasicDataSegment + kNameBytes / 16;
// The first segment past the buffers: a buffer may end exactly here but not reach beyond.
constexpr uint16_t kBufferTopSegment = pc::kToolkitDataSegment;

// One entry of the file table, from Open to Close. The handle has a use while `exists` is true;
// the functions that can meet an entry without a DOS file test that flag before they call DOS.
struct OpenFile {
  FileMode mode = FileMode::Input;
  std::string name;
  uint16_t handle = 0;
  bool exists = true;  // false for a RANDOM or BINARY file not created yet
  bool readOnly = false;
  int recordLength = 128;
  uint16_t buffer = 0;  // segment of the file's buffer
  // Stays 0 for a device, which therefore takes no room in allocateBuffer.
  uint16_t paragraphs = 0;
  // Counted from 0, while SEEK and BINARY positions count from 1. In sequential input it counts
  // the bytes the program has taken; DOS itself has usually read further, up to the end of the
  // buffer.
  int32_t position = 0;  // byte position of the next read or write
  // Sequential input: bytes of the buffer filled and taken.
  uint16_t filled = 0;
  uint16_t taken = 0;
  bool shortRead = false;  // the last GET could not fill its record or variable
  // Record numbers start at 1, so 0 means that no GET or PUT has succeeded yet.
  int32_t lastRecord = 0;
  // The record taken when GET or PUT names none.
  int32_t nextRecord = 1;
  // Width and variable of each field, in record order; a field's offset is the sum of the widths
  // before it. The strings belong to the program, so they must outlive the entry or be removed
  // with ForgetFields.
  std::vector<std::pair<int, std::string*>> fields;
  // A device opened as a file: the screen (SCRN:, CONS:) or a printer
  // (LPT1: to LPT3:, where the output goes nowhere); no DOS file then.
  enum class Device : uint8_t { None, Screen, Printer } device = Device::None;
  int width = 0;   // WIDTH #n: lines wrap after this many characters; 0 never
  int column = 0;  // characters written since the last line end, while a width is set
};

// Kept in the state of the current run, so two runs do not share file numbers. A map leaves
// references to its entries valid while others are added or removed.
struct FileTable {
  std::map<int, OpenFile> files;
};

FileTable& table() { return pc::currentRun().state<FileTable>(); }
pc::Machine& bus() { return pc::machine(); }

int basicErrorOfDos(uint16_t dosError) {
  switch (dosError) {
    case kDosFileNotFound:
      return kErrFileNotFound;
    case kDosPathNotFound:
      return kErrPathNotFound;
    case kDosTooManyFiles:
      return kErrTooManyFiles;
    case kDosAccessDenied:
      return kErrPathFileAccess;
    case kDosInvalidHandle:
      return kErrBadFileNumber;
    default:
      return kErrDeviceIoError;
  }
}

// A DOS call; on carry the DOS error code, else 0.
uint16_t dos(pc::Regs& r) {
  bus().int86(0x21, r);
  // The caller's registers are changed in place, and results such as a handle or a byte count are
  // read from them afterwards.
  return r.carry ? r.ax : 0;
}

// For calls where failure has no special meaning to the caller; the error raised carries no file
// name.
void dosOrRaise(pc::Regs& r) {
  if (const uint16_t error = dos(r)) RaiseError(basicErrorOfDos(error));
}

// ---------------------------------------------------------------- memory

void copyIn(uint16_t segment, std::string_view bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    bus().write(segment, static_cast<uint16_t>(i), static_cast<uint8_t>(bytes[i]));
  }
}

std::string copyOut(uint16_t segment, uint16_t offset, size_t count) {
  std::string bytes(count, '\0');
  for (size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<char>(bus().read(segment, static_cast<uint16_t>(offset + i)));
  }
  return bytes;
}

// Clears from `from` up to but not including `to`, and does nothing when the two are equal, as
// after a full read.
void zeroFill(uint16_t segment, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) bus().write(segment, static_cast<uint16_t>(i), 0);
}

// First fit in the run time's memory, between the buffers already given out.
uint16_t allocateBuffer(uint16_t paragraphs) {
  // Moves `candidate` past each used block until the gap before the next one is wide enough. With
  // 32-paragraph files at F and F+32 and the first one closed, a request for 32 gets F again, but
  // one for 64 does not fit before F+32 and goes to F+64.
  uint16_t candidate = kFirstBufferSegment;
  std::vector<std::pair<uint16_t, uint16_t>> used;
  for (const auto& [number, file] : table().files) used.emplace_back(file.buffer, file.paragraphs);
  // The table is ordered by file number, not by address, so the blocks are sorted by segment
  // first. Devices have segment 0 and size 0; they come first and leave `candidate` where it is.
  std::sort(used.begin(), used.end());
  for (const auto& [segment, size] : used) {
    if (candidate + paragraphs <= segment) break;
    candidate = std::max<uint16_t>(candidate, static_cast<uint16_t>(segment + size));
  }
  if (candidate + paragraphs > kBufferTopSegment) RaiseError(kErrOutOfMemory);
  return candidate;
}

// ---------------------------------------------------------------- DOS calls

uint16_t openHandle(const std::string& name, uint8_t ah, uint8_t al, uint16_t& handle) {
  // DOS takes a name as bytes ended by a zero, so one is appended before the copy.
  copyIn(kNameSegment, name + '\0');
  pc::Regs r;
  r.ax = static_cast<uint16_t>((ah << 8) | al);
  r.ds = kNameSegment;
  r.dx = 0;
  const uint16_t error = dos(r);
  // AX is the handle on success but the error code on failure, so `handle` means something only
  // when the function returns 0.
  handle = r.ax;
  return error;
}

// DOS takes the 32-bit position in two halves, the high one in CX: 70000 is 1 * 65536 + 4464, so
// CX is 1 and DX is 4464.
void seekTo(const OpenFile& f, int32_t position) {
  pc::Regs r;
  r.ax = static_cast<uint16_t>(kDosSeek << 8 | kFromStart);
  r.bx = f.handle;
  r.cx = static_cast<uint16_t>(static_cast<uint32_t>(position) >> 16);
  r.dx = static_cast<uint16_t>(position & 0xFFFF);
  dosOrRaise(r);
}

int32_t fileSize(const OpenFile& f) {
  // Without a DOS file there is no handle to ask: a device, or a record file not created yet, has
  // size 0.
  if (!f.exists) return 0;
  pc::Regs r;
  r.ax = static_cast<uint16_t>(kDosSeek << 8 | kFromEnd);
  r.bx = f.handle;
  dosOrRaise(r);
  // Seeking to the end makes DOS answer with the new position in DX:AX, which is the size: DX 1
  // and AX 34464 make 100000.
  const auto size = static_cast<int32_t>((static_cast<uint32_t>(r.dx) << 16) | r.ax);
  seekTo(f, f.position);
  return size;
}

// Returns how many bytes DOS delivered, which may be fewer than asked for near the end of the file
// and is 0 at the end. That is no error here, and `position` is left to the caller.
uint16_t readInto(const OpenFile& f, uint16_t count) {
  pc::Regs r;
  r.ax = static_cast<uint16_t>(kDosRead << 8);
  r.bx = f.handle;
  r.cx = count;
  r.ds = f.buffer;
  r.dx = 0;
  dosOrRaise(r);
  return r.ax;
}

void writeFrom(const OpenFile& f, uint16_t count) {
  pc::Regs r;
  r.ax = static_cast<uint16_t>(kDosWrite << 8);
  r.bx = f.handle;
  r.cx = count;
  r.ds = f.buffer;
  r.dx = 0;
  dosOrRaise(r);
  // DOS reports a full disk without carry, just by writing fewer bytes than asked, so the count
  // has to be compared as well.
  if (r.ax < count) RaiseFileError(kErrDiskFull, f.name);
}

// A RANDOM or BINARY file that OPEN found missing is created by its first
// write; reading it before is "File not found".
void createNow(OpenFile& f) {
  if (f.exists) return;
  if (const uint16_t error = openHandle(f.name, kDosCreate, 0, f.handle)) {
    RaiseFileError(basicErrorOfDos(error), f.name);
  }
  // Set after the create has succeeded, so after a failure the next write tries to create the file
  // again.
  f.exists = true;
}

void requireExisting(const OpenFile& f) {
  if (!f.exists) RaiseFileError(kErrFileNotFound, f.name);
}

// ---------------------------------------------------------------- checks

OpenFile& openFile(int number) {
  // A number out of range and a number that is not open give the same error. The reference
  // returned is valid until the file is closed.
  if (number < 1 || number > kMaxFileNumber) RaiseError(kErrBadFileNumber);
  const auto it = table().files.find(number);
  if (it == table().files.end()) RaiseError(kErrBadFileNumber);
  return it->second;
}

// The lookup comes first, so a number that is not open is reported as such and not as a wrong
// mode.
OpenFile& fileIn(int number, std::initializer_list<FileMode> modes) {
  OpenFile& f = openFile(number);
  if (std::find(modes.begin(), modes.end(), f.mode) == modes.end()) RaiseError(kErrBadFileMode);
  return f;
}

bool validName(std::string_view name) {
  // A name of 128 characters is already too long, as the zero byte after it needs a place too.
  if (name.empty() || name.size() >= kNameBytes) return false;
  for (char c : name) {
    const auto u = static_cast<uint8_t>(c);
    // The unsigned value keeps characters above 127 from counting as control characters. Wildcards
    // are refused, so KILL and OPEN take a single name; FindFiles does its own check to let them
    // through.
    if (u < 32 || std::string_view("*?\"<>|").find(c) != std::string_view::npos) return false;
  }
  return true;
}

// ---------------------------------------------------------------- sequential input

// The next byte of a sequential input file without taking it; none at the
// end of the file or at a Ctrl-Z.
std::optional<char> peekByte(OpenFile& f) {
  // Both counters start at 0, so the first call fills the buffer, and so does a call after the
  // last byte in it was taken.
  if (f.taken == f.filled) {
    f.filled = readInto(f, kSequentialBuffer);
    f.taken = 0;
    // Both counters are 0 again at this point, so a further call asks DOS once more instead of
    // reading stale bytes.
    if (f.filled == 0) return std::nullopt;
  }
  const auto c = static_cast<char>(bus().read(f.buffer, f.taken));
  // The Ctrl-Z is not taken, so later calls stop at it again and whatever follows it in the file
  // stays unread.
  if (c == kCtrlZ) return std::nullopt;
  return c;
}

// Call it after peekByte has returned a byte: the peek is what makes sure that the buffer holds
// one.
void takeByte(OpenFile& f) {
  ++f.taken;
  ++f.position;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

void skip(OpenFile& f, auto predicate) {
  // The first byte that fails the test stays in the file for the next reader.
  for (std::optional<char> c = peekByte(f); c && predicate(*c); c = peekByte(f)) takeByte(f);
}

// Takes a terminator: a comma, a blank, or a line end (CR with its LF).
void takeTerminator(OpenFile& f) {
  const std::optional<char> c = peekByte(f);
  if (!c) return;
  takeByte(f);
  // A CR and LF count as one terminator, or the LF would be left to start the next item. After any
  // other byte nothing more is taken.
  if (*c == kCr && peekByte(f) == kLf) takeByte(f);
}

// Returns the text before the stop character and leaves that character in the file; the end of the
// file stops it too.
std::string readUntil(OpenFile& f, std::string_view stops) {
  std::string text;
  for (std::optional<char> c = peekByte(f); c && stops.find(*c) == std::string_view::npos;
       c = peekByte(f)) {
    text.push_back(*c);
    takeByte(f);
  }
  return text;
}

// INPUT # skips leading blanks and line ends before this check, so a file with nothing but those
// left is at its end as well.
void requireMoreInput(OpenFile& f) {
  if (!peekByte(f)) RaiseFileError(kErrInputPastEnd, f.name);
}

void writeText(OpenFile& f, std::string_view text) {
  // A text of 1300 bytes goes out as 512, 512 and 276. An empty text makes no DOS call, which
  // matters because a DOS write of 0 bytes cuts the file off at its current position.
  while (!text.empty()) {
    const size_t count = std::min<size_t>(text.size(), kSequentialBuffer);
    copyIn(f.buffer, text.substr(0, count));
    writeFrom(f, static_cast<uint16_t>(count));
    f.position += static_cast<int32_t>(count);
    text.remove_prefix(count);
  }
}

// ---------------------------------------------------------------- records

void fieldsFromBuffer(const OpenFile& f) {
  // With widths 10 and 20 the first variable gets bytes 0 to 9 and the second bytes 10 to 29.
  // Field has checked that the sum stays within the record.
  uint16_t offset = 0;
  for (const auto& [width, variable] : f.fields) {
    *variable = copyOut(f.buffer, offset, static_cast<size_t>(width));
    offset = static_cast<uint16_t>(offset + width);
  }
}

// Each field variable fills its part of the record, cut or padded with
// blanks to the field's width, as LSET leaves it.
void fieldsToBuffer(const OpenFile& f) {
  uint16_t offset = 0;
  for (const auto& [width, variable] : f.fields) {
    // Works on a copy, so a variable longer or shorter than its field keeps its own length: with
    // width 5, "AB" is stored with three blanks after it and "ABCDEFG" as "ABCDE".
    std::string part = variable->substr(0, static_cast<size_t>(width));
    part.resize(static_cast<size_t>(width), ' ');
    for (size_t i = 0; i < part.size(); ++i) {
      bus().write(f.buffer, static_cast<uint16_t>(offset + i), static_cast<uint8_t>(part[i]));
    }
    offset = static_cast<uint16_t>(offset + width);
  }
}

int32_t recordNumber(const OpenFile& f, std::optional<int32_t> record) {
  // An explicit number goes before the running one. Both count from 1, so 0 is refused along with
  // negative numbers.
  const int32_t number = record.value_or(f.nextRecord);
  if (number < 1) RaiseError(kErrBadRecordNumber);
  return number;
}

int32_t bytePosition(const OpenFile& f, std::optional<int32_t> position) {
  if (!position) return f.position;
  if (*position < 1) RaiseError(kErrBadRecordNumber);
  // The program counts bytes from 1 and `position` from 0, so byte 1 is position 0.
  return *position - 1;
}

// Reads count bytes at the file's position into its buffer; a short read
// leaves zeros after what the file held and marks the end of the file.
void readBlock(OpenFile& f, uint16_t count) {
  requireExisting(f);
  // GET and PUT may jump to any place, so the DOS position is set anew before each block.
  seekTo(f, f.position);
  const uint16_t got = readInto(f, count);
  // Without this the tail of the previous record would still be in the buffer and would pass for
  // data of this one.
  zeroFill(f.buffer, got, count);
  f.shortRead = got < count;
  // Moves by the bytes really read, so after a short read the position is the end of the file.
  f.position += got;
}

void writeBlock(OpenFile& f, uint16_t count) {
  if (f.readOnly) RaiseFileError(kErrPathFileAccess, f.name);
  // Must come before the seek, since a file not created yet has no handle.
  createNow(f);
  seekTo(f, f.position);
  writeFrom(f, count);
  f.position += count;
}

void openSequential(OpenFile& f) {
  uint16_t error = 0;
  switch (f.mode) {
    case FileMode::Input:
      error = openHandle(f.name, kDosOpen, kReadAccess, f.handle);
      break;
    case FileMode::Output:
      error = openHandle(f.name, kDosCreate, 0, f.handle);
      break;
    case FileMode::Append:
      error = openHandle(f.name, kDosOpen, kReadWriteAccess, f.handle);
      // A missing file is the one failure APPEND recovers from, by starting an empty file; other
      // errors are kept and raised below.
      if (error == kDosFileNotFound) error = openHandle(f.name, kDosCreate, 0, f.handle);
      if (error == 0) {
        f.position = fileSize(f);
        // `position` was still 0 while fileSize ran, and fileSize goes back to it when done, so
        // DOS has to be sent to the end once more.
        seekTo(f, f.position);
      }
      break;
    default:
      break;
  }
  if (error) RaiseFileError(basicErrorOfDos(error), f.name);
}

// RANDOM and BINARY files open for reading and writing, or for reading only
// when DOS refuses writing; a missing one is created by its first write.
void openRecords(OpenFile& f) {
  uint16_t error = openHandle(f.name, kDosOpen, kReadWriteAccess, f.handle);
  if (error == kDosAccessDenied) {
    error = openHandle(f.name, kDosOpen, kReadAccess, f.handle);
    // True only if the second attempt worked. From then on reads succeed and writeBlock refuses to
    // write.
    f.readOnly = error == 0;
  }
  if (error == kDosFileNotFound) {
    // A missing file does not make OPEN fail. The entry goes into the table without a handle, and
    // createNow supplies one later.
    f.exists = false;
    return;
  }
  if (error) RaiseFileError(basicErrorOfDos(error), f.name);
}

// SCRN:, CONS: and LPT1: to LPT3: open for output; the serial ports and
// the keyboard are devices this PC does not offer as files.
bool openDevice(std::string_view name, FileMode mode, int number) {
  // Device names are compared in upper case, so `scrn:` works as well.
  const std::string device = Ucase(name);
  const bool screen = device == "SCRN:" || device == "CONS:";
  const bool printer = device == "LPT1:" || device == "LPT2:" || device == "LPT3:";
  if (device == "COM1:" || device == "COM2:" || device == "KYBD:")
    RaiseError(kErrDeviceUnavailable);
  // False tells Open that this is an ordinary name, to be opened through DOS.
  if (!screen && !printer) return false;
  if (mode != FileMode::Output && mode != FileMode::Append) RaiseError(kErrBadFileMode);
  OpenFile f;
  f.mode = mode;
  f.name = device;
  // There is no DOS handle, and this flag keeps closing, seeking and asking for the size from
  // using one.
  f.exists = false;
  f.device = screen ? OpenFile::Device::Screen : OpenFile::Device::Printer;
  table().files.emplace(number, std::move(f));
  return true;
}

// An error from DOS is dropped here, so CLOSE without a number goes on to the remaining files. The
// entry stays in the table; Close removes it.
void closeOne(OpenFile& f) {
  if (!f.exists) return;
  pc::Regs r;
  r.ax = static_cast<uint16_t>(kDosClose << 8);
  r.bx = f.handle;
  dos(r);
}

}  // namespace

// Gives the lowest unused number but does not reserve it: two calls without an OPEN in between
// return the same one.
int FreeFile() {
  pc::machine().chargeStatement();
  for (int number = 1; number <= kMaxFileNumber; ++number) {
    if (table().files.count(number) == 0) return number;
  }
  RaiseError(kErrTooManyFiles);
}

void Open(std::string_view name, FileMode mode, int number, int recordLength) {
  pc::machine().chargeStatement();
  if (number < 1 || number > kMaxFileNumber) RaiseError(kErrBadFileNumber);
  if (table().files.count(number) != 0) RaiseError(kErrFileAlreadyOpen);
  // Checked for every mode, although the length is used for RANDOM files alone.
  if (recordLength < 1 || recordLength > kMaxRecordLength) RaiseError(kErrBadRecordLength);
  if (openDevice(name, mode, number)) return;
  if (!validName(name)) RaiseFileError(kErrBadFileName, name);
  OpenFile f;
  f.mode = mode;
  f.name = std::string(name);
  f.recordLength = mode == FileMode::Random ? recordLength : kSequentialBuffer;
  const auto bytes = static_cast<uint32_t>(std::max<int>(f.recordLength, kSequentialBuffer));
  // Rounded up to whole paragraphs of 16 bytes. A record of 600 bytes needs 38 paragraphs, or 608
  // bytes; one of 128 bytes still gets the minimum of 512, or 32 paragraphs.
  f.paragraphs = static_cast<uint16_t>((bytes + 15) / 16);
  // The buffer is found before DOS opens anything, so running out of memory leaves no handle open.
  f.buffer = allocateBuffer(f.paragraphs);
  if (mode == FileMode::Random || mode == FileMode::Binary) {
    openRecords(f);
  } else {
    openSequential(f);
  }
  // Entered last, so after a failed open the number stays free and its buffer space is available
  // again.
  table().files.emplace(number, std::move(f));
}

void Close(std::optional<int> number) {
  pc::machine().chargeStatement();
  auto& files = table().files;
  if (!number) {
    for (auto& [n, f] : files) closeOne(f);
    files.clear();
    return;
  }
  if (*number < 1 || *number > kMaxFileNumber) RaiseError(kErrBadFileNumber);
  const auto it = files.find(*number);
  // Closing a number that is in range but not open does nothing.
  if (it == files.end()) return;
  closeOne(it->second);
  files.erase(it);
}

double InputNumber(int number) {
  pc::machine().chargeStatement();
  OpenFile& f = fileIn(number, {FileMode::Input});
  skip(f, [](char c) { return isBlank(c) || c == kCr || c == kLf; });
  requireMoreInput(f);
  // Blanks end a number but not an unquoted string. From `12, 7` the first call reads 12 and takes
  // the comma; the second skips the blank and reads 7.
  const std::string text = readUntil(f, std::string_view(", \t\r\n", 5));
  takeTerminator(f);
  return Val(text);
}

std::string InputString(int number) {
  pc::machine().chargeStatement();
  OpenFile& f = fileIn(number, {FileMode::Input});
  skip(f, [](char c) { return isBlank(c) || c == kCr || c == kLf; });
  requireMoreInput(f);
  std::string text;
  if (peekByte(f) == '"') {
    takeByte(f);
    // Commas and line ends between the quotes belong to the text, so the closing quote is the one
    // stop.
    text = readUntil(f, "\"");
    if (peekByte(f)) takeByte(f);
    skip(f, isBlank);
    if (peekByte(f) == ',') takeByte(f);
  } else {
    // Blanks inside the text are kept and those at its end are dropped.
    text = Rtrim(readUntil(f, std::string_view(",\r\n", 3)));
  }
  takeTerminator(f);
  return text;
}

std::string LineInput(int number) {
  pc::machine().chargeStatement();
  OpenFile& f = fileIn(number, {FileMode::Input});
  // Tells an empty line, which returns "", from the end of the file, which is an error.
  requireMoreInput(f);
  const std::string text = readUntil(f, std::string_view("\r", 1));
  takeTerminator(f);
  return text;
}

void PrintFile(int number, std::string_view text, bool newLine) {
  pc::machine().chargeStatement();
  OpenFile& f = fileIn(number, {FileMode::Output, FileMode::Append});
  if (f.device == OpenFile::Device::Screen) {
    Print(text, newLine ? Sep::NewLine : Sep::Semicolon);
    return;
  }
  // Devices are dealt with before any text is written, because they have neither a buffer nor a
  // handle.
  if (f.device == OpenFile::Device::Printer) return;
  if (f.width == 0) {
    writeText(f, text);
  } else {
    std::string wrapped;
    for (char c : text) {
      // The break goes in before the character that does not fit, so a line of exactly the set
      // width followed by its own line end gets no empty line after it. With width 5, ABCDEFG
      // becomes ABCDE, a line end and FG, and `column` is 2 for the next PRINT #.
      if (f.column >= f.width && c != '\r' && c != '\n') {
        wrapped += "\r\n";
        f.column = 0;
      }
      wrapped.push_back(c);
      f.column = c == '\r' || c == '\n' ? 0 : f.column + 1;
    }
    writeText(f, wrapped);
  }
  if (newLine) {
    writeText(f, "\r\n");
    f.column = 0;
  }
}

void FileWidth(int number, int width) {
  pc::machine().chargeStatement();
  if (width < 0 || width > kMaxLineWidth) RaiseError(kErrIllegalFunctionCall);
  OpenFile& f = openFile(number);
  // The largest width means no wrapping and is stored as 0, the value PrintFile tests for.
  f.width = width == kMaxLineWidth ? 0 : width;
  f.column = 0;
}

void Field(int number, std::vector<std::pair<int, std::string*>> fields) {
  pc::machine().chargeStatement();
  OpenFile& f = fileIn(number, {FileMode::Random});
  int total = 0;
  for (const auto& [width, variable] : fields) {
    if (width < 0 || variable == nullptr) RaiseError(kErrIllegalFunctionCall);
    total += width;
  }
  // The checks come before the assignment, so a refused FIELD leaves the earlier fields in place.
  if (total > f.recordLength) RaiseError(kErrFieldOverflow);
  f.fields = std::move(fields);
  // The variables show what the buffer holds at once, without waiting for a GET.
  fieldsFromBuffer(f);
}

void ForgetFields(const std::string* first, size_t count) {
  // Strings may be destroyed when no run is current, and then there is no file table to look in.
  if (count == 0 || !pc::hasCurrentRun()) return;
  // Field variables and the given range may lie in unrelated objects, where a plain `<` on
  // pointers has no specified result; std::less orders them consistently.
  const std::less<const std::string*> before;
  for (auto& [number, f] : table().files) {
    std::erase_if(f.fields, [&](const std::pair<int, std::string*>& field) {
      return !before(field.second, first) && before(field.second, first + count);
    });
  }
}

void Get(int number, std::optional<int32_t> record) {
  pc::machine().chargeStatement();
  OpenFile& f = fileIn(number, {FileMode::Random});
  const int32_t n = recordNumber(f, record);
  // Record 3 with a length of 128 starts at byte 256.
  f.position = (n - 1) * f.recordLength;
  readBlock(f, static_cast<uint16_t>(f.recordLength));
  // Updated after the read, so a GET that raises an error leaves both record numbers as they were.
  f.lastRecord = n;
  f.nextRecord = n + 1;
  fieldsFromBuffer(f);
}

void Put(int number, std::optional<int32_t> record) {
  pc::machine().chargeStatement();
  OpenFile& f = fileIn(number, {FileMode::Random});
  const int32_t n = recordNumber(f, record);
  // The fields go into the buffer first, because writeBlock sends the buffer as it stands. Without
  // fields the record is whatever the buffer already holds.
  fieldsToBuffer(f);
  f.position = (n - 1) * f.recordLength;
  writeBlock(f, static_cast<uint16_t>(f.recordLength));
  f.lastRecord = n;
  f.nextRecord = n + 1;
}

void GetBytes(int number, std::optional<int32_t> position, std::string& variable) {
  pc::machine().chargeStatement();
  OpenFile& f = fileIn(number, {FileMode::Binary});
  f.position = bytePosition(f, position);
  std::string result;
  // The length the variable has on entry decides how many bytes are read; an empty one reads
  // nothing.
  for (size_t done = 0; done < variable.size();) {
    const auto count =
        static_cast<uint16_t>(std::min<size_t>(variable.size() - done, kSequentialBuffer));
    readBlock(f, count);
    result += copyOut(f.buffer, 0, count);
    done += count;
    if (f.shortRead) {
      // With 520 bytes left for a variable of 600, the second block asks for 88 and gets 8, and
      // zeros fill the rest. If the first block is already short, this call adds the zeros for the
      // blocks not read.
      result.resize(variable.size(), '\0');
      break;
    }
  }
  // Assigned at the end, so an error on the way leaves the variable unchanged.
  variable = result;
}

void PutBytes(int number, std::optional<int32_t> position, std::string_view bytes) {
  pc::machine().chargeStatement();
  OpenFile& f = fileIn(number, {FileMode::Binary});
  f.position = bytePosition(f, position);
  while (!bytes.empty()) {
    const size_t count = std::min<size_t>(bytes.size(), kSequentialBuffer);
    copyIn(f.buffer, bytes.substr(0, count));
    // Moves the position on, so the next piece follows directly after this one.
    writeBlock(f, static_cast<uint16_t>(count));
    bytes.remove_prefix(count);
  }
}

bool Eof(int number) {
  pc::machine().chargeStatement();
  OpenFile& f = openFile(number);
  switch (f.mode) {
    case FileMode::Input:
      // May read a buffer from DOS to find out, but takes no byte from the program's input.
      return !peekByte(f);
    case FileMode::Random:
    case FileMode::Binary:
      // Turns true once a GET has come up short; reading the last record in full does not set it.
      return f.shortRead || !f.exists;
    default:
      return true;
  }
}

int32_t Lof(int number) {
  pc::machine().chargeStatement();
  return fileSize(openFile(number));
}

int32_t Loc(int number) {
  pc::machine().chargeStatement();
  const OpenFile& f = openFile(number);
  switch (f.mode) {
    case FileMode::Random:
      return f.lastRecord;
    case FileMode::Binary:
      return f.position;
    default:
      // At byte 300 this gives 2, the number of whole blocks passed.
      return f.position / kLocRecordBytes;
  }
}

void Seek(int number, int32_t position) {
  pc::machine().chargeStatement();
  OpenFile& f = openFile(number);
  if (position < 1) RaiseError(kErrBadRecordNumber);
  if (f.mode == FileMode::Random) {
    // For RANDOM files the number is a record, and DOS is not called: the next GET or PUT works
    // out the byte position.
    f.nextRecord = position;
    return;
  }
  f.position = position - 1;
  if (f.exists) seekTo(f, f.position);
  // Sequential input starts reading afresh from the new place.
  f.filled = 0;
  f.taken = 0;
}

int32_t SeekPosition(int number) {
  pc::machine().chargeStatement();
  const OpenFile& f = openFile(number);
  // The counterpart of Seek, counting from 1 in records or in bytes according to the mode.
  return f.mode == FileMode::Random ? f.nextRecord : f.position + 1;
}

void GetRecord(int number, std::optional<int32_t> record, std::string& bytes) {
  OpenFile& f = fileIn(number, {FileMode::Random});
  if (bytes.size() > static_cast<size_t>(f.recordLength)) RaiseError(kErrFieldOverflow);
  const size_t size = bytes.size();
  // Takes the fields off the file while Get runs, so that Get does not overwrite the program's
  // FIELD variables with this record.
  const auto fields = std::move(f.fields);
  f.fields.clear();
  Get(number, record);
  f.fields = fields;
  bytes = copyOut(f.buffer, 0, size);
}

void PutRecord(int number, std::optional<int32_t> record, std::string_view bytes) {
  pc::machine().chargeStatement();
  OpenFile& f = fileIn(number, {FileMode::Random});
  if (bytes.size() > static_cast<size_t>(f.recordLength)) RaiseError(kErrFieldOverflow);
  const int32_t n = recordNumber(f, record);
  copyIn(f.buffer, bytes);
  // Clears the rest of the record, or bytes of an earlier one would be written behind a shorter
  // value.
  zeroFill(f.buffer, bytes.size(), static_cast<size_t>(f.recordLength));
  f.position = (n - 1) * f.recordLength;
  writeBlock(f, static_cast<uint16_t>(f.recordLength));
  f.lastRecord = n;
  f.nextRecord = n + 1;
}

std::string InputChars(int number, int count) {
  pc::machine().chargeStatement();
  if (count < 1 || count > 32767) RaiseError(kErrIllegalFunctionCall);
  OpenFile& f = fileIn(number, {FileMode::Input, FileMode::Binary});
  if (f.mode == FileMode::Binary) {
    std::string bytes(static_cast<size_t>(count), '\0');
    GetBytes(number, std::nullopt, bytes);
    // A BINARY file that runs out gives an error here, not the zeros that GetBytes fills in.
    if (f.shortRead) RaiseError(kErrInputPastEnd);
    return bytes;
  }
  std::string bytes;
  while (static_cast<int>(bytes.size()) < count) {
    const std::optional<char> c = peekByte(f);
    // Characters already taken are not given back when the input ends early.
    if (!c) RaiseError(kErrInputPastEnd);
    bytes.push_back(*c);
    takeByte(f);
  }
  return bytes;
}

FileMode FileModeOf(int number) { return openFile(number).mode; }
uint16_t FileHandle(int number) { return openFile(number).handle; }

namespace {

// A DOS call on a name; a function the DOS lacks is a feature unavailable.
void nameCall(uint8_t function, std::string_view name, std::string_view second = {}) {
  pc::machine().chargeStatement();
  if (!validName(name) || (function == kDosRename && !validName(second)))
    RaiseError(kErrBadFileName);
  copyIn(kNameSegment, std::string(name) + '\0');
  pc::Regs r;
  r.ax = static_cast<uint16_t>(function << 8);
  r.ds = kNameSegment;
  r.dx = 0;
  if (function == kDosRename) {
    copyIn(kNameSegment + kNameBytes / 32, std::string(second) + '\0');
    r.es = kNameSegment + kNameBytes / 32;
    r.di = 0;
  }
  if (const uint16_t error = dos(r)) {
    // Some DOS versions answer an unknown function with AL cleared, which leaves 0x5600 for a
    // rename, others with code 1. The test comes first because basicErrorOfDos would report both
    // as a device error.
    if ((error & 0xFF) == 0 || error == 1) RaiseError(kErrAdvancedFeature);
    RaiseError(basicErrorOfDos(error));
  }
}

}  // namespace

void Kill(std::string_view name) { nameCall(kDosDelete, name); }
void ChDir(std::string_view name) { nameCall(kDosChangeDirectory, name); }
void MkDir(std::string_view name) { nameCall(kDosMakeDirectory, name); }
void RmDir(std::string_view name) { nameCall(kDosRemoveDirectory, name); }
void Name(std::string_view from, std::string_view to) { nameCall(kDosRename, from, to); }

std::vector<std::string> FindFiles(std::string_view pattern) {
  if (pattern.empty() || pattern.size() >= kNameBytes) RaiseError(kErrBadFileName);
  const uint16_t dta = kNameSegment + kNameBytes / 32;
  pc::Regs set;
  set.ax = static_cast<uint16_t>(kDosSetDta << 8);
  set.ds = dta;
  set.dx = 0;
  // Must come before the first search: DOS writes each match to this area and continues the search
  // from what it keeps there.
  dos(set);
  copyIn(kNameSegment, std::string(pattern) + '\0');
  std::vector<std::string> names;
  pc::Regs r;
  r.ax = static_cast<uint16_t>(kDosFindFirst << 8);
  // With this attribute the search finds directories as well as ordinary files.
  r.cx = kDirectoryAttribute;
  r.ds = kNameSegment;
  r.dx = 0;
  uint16_t error = dos(r);
  while (error == 0 && names.size() < 4096) {
    std::string name;
    // A DOS name has at most 8 characters, a point and 3 more, and the 13th byte is the closing
    // zero.
    for (uint16_t i = 0; i < 13; ++i) {
      const char c = static_cast<char>(bus().read(dta, static_cast<uint16_t>(kDtaNameOffset + i)));
      if (c == '\0') break;
      name.push_back(c);
    }
    // Marks a directory in the text itself, so SUB is returned as SUB<DIR>.
    if (bus().read(dta, kDtaAttributeOffset) & kDirectoryAttribute) name += "<DIR>";
    names.push_back(name);
    pc::Regs next;
    next.ax = static_cast<uint16_t>(kDosFindNext << 8);
    error = dos(next);
  }
  // Both codes just mean that there are no further matches. If nothing matched at all, the empty
  // list raises the error below, so a caller never receives one.
  if (error != 0 && error != kDosNoMoreFiles && error != kDosFileNotFound) {
    RaiseError(basicErrorOfDos(error));
  }
  if (names.empty()) RaiseError(kErrFileNotFound);
  return names;
}

}  // namespace mq::basic
