// DOS file services (INT 21h) over a folder that is the program's drive C:
// and current directory: a host folder, or one in memory (dos_folder.hpp).
// Depends on the machine's uncharged memory access (the machine charges the
// service call).
//
//   pc.dos().setCurrentDirectory("data");   // or setFolder(a MemoryFolder)
//   // DS:DX -> "helv.qfn", 0
//   r.ax = 0x3D00; pc.int86(0x21, r);   // r.ax = handle 5, carry clear
//
// Names are resolved as DOS does: backslashes or slashes, an optional "C:",
// absolute ("\FONTS\A.GFN") or relative to the current directory, "." and
// "..". Every component must be a valid 8.3 name. Host entries match
// without regard to case ("helv.qfn" opens as "HELV.QFN"); a new file is
// created with the name as the program gave it. Nothing above the folder
// given to setCurrentDirectory can be reached: ".." there is "path not
// found", and "\" (or "C:\", "/") is that folder. Host entries whose
// names are no valid 8.3 names do not exist for DOS, nor do entries other
// than files and folders, nor symbolic links that lead out of the folder
// or nowhere: every name resolves only to what really lies inside (see
// confined_folder.hpp). A name is read from memory up to its NUL, at most
// 128 bytes.
//
// Functions: 19h current drive (C:), 1Ah/2Fh set/get the disk transfer area
// (DTA; PSP:0080h at start), 30h version (5.0), 3Bh change directory, 3Ch
// create, 3Dh open (AL access 0 read, 1 write, 2 both), 3Eh close, 3Fh read,
// 40h write (CX = 0 truncates or extends to the file position), 41h delete,
// 42h seek (AL origin 0 start, 1 current, 2 end; offset CX:DX; position in
// DX:AX), 43h attributes (AL 0 get into CX, 1 set the read-only bit), 47h
// current directory (DL 0 or 3, into DS:SI), 4Eh find-first (CX attributes,
// pattern with ? and * at DS:DX) and 4Fh find-next, results in the DTA:
// attribute at 15h, time 16h, date 18h, size dword 1Ah, name (8.3, upper
// case, NUL-terminated) 1Eh; 00h..14h hold the search's own state.
//
// Success clears the carry; failure sets it with the DOS error code in AX:
// 2 file not found (also find-first of an empty name, or one that nothing
// matches), 3 path not found (a directory that is missing or invalid, a name
// without a NUL in 128 bytes, a way out of the folder, an invalid name to
// create), 4 too many open files (20 open; handles are 5 and up), 5 access
// denied, 6 invalid handle, 0Ch invalid access code, 12h no more files
// (find-next at the end). Data moves between the file and DS:DX with the
// offset wrapping within the segment. Files cannot grow beyond 32 MB, the
// size of a period disk: a write past it stores what fits, as on a full disk.
// Other functions set AL = 0 and the carry and change nothing else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos_folder.hpp"
#include "pc/dos_names.hpp"
#include "pc/regs.hpp"

namespace mq::pc {

class Machine;

class DosFiles {
 public:
  explicit DosFiles(Machine& machine);
  ~DosFiles();
  DosFiles(const DosFiles&) = delete;
  DosFiles& operator=(const DosFiles&) = delete;

  // The host folder that is the root of drive C: and the current directory;
  // closes nothing (open files stay open).
  void setCurrentDirectory(const std::filesystem::path& folder);
  // The same with a folder of another kind, such as a MemoryFolder; the
  // host folder is then empty.
  void setFolder(std::shared_ptr<DosFolder> folder);
  // The host folder, empty when the drive is not on one.
  const std::filesystem::path& currentDirectory() const { return folder_; }

  // INT 21h.
  void service(Regs& regs);

  // Number of files open now.
  size_t openFiles() const { return handles_.size(); }

  struct OpenFile;

 private:
  // A directory entry as DOS sees it; paths are names below the folder,
  // joined by '/'.
  struct Entry {
    std::string path;
    dos::FcbName name;
    bool directory = false;
    mode_t mode = 0;  // the permission bits
    uint64_t size = 0;
    time_t written = 0;
  };
  // Where a name leads: the host directory and the last component as given.
  struct Location {
    std::string directory;
    std::string last;
  };
  // Services, each reporting through regs.
  void create(Regs& regs);
  void open(Regs& regs);
  void close(Regs& regs);
  void read(Regs& regs);
  void write(Regs& regs);
  void seek(Regs& regs);
  void remove(Regs& regs);
  void attributes(Regs& regs);
  void changeDirectory(Regs& regs);
  void makeDirectory(Regs& regs);
  void removeDirectory(Regs& regs);
  void rename(Regs& regs);
  // Where a new entry named at segment:offset goes; false after reporting
  // the error, also when the name is taken.
  bool newEntryPlace(Regs& regs, uint16_t segment, uint16_t offset, Location& where);
  void currentDirectoryName(Regs& regs);
  void findFirst(Regs& regs);
  void findNext(Regs& regs);

  // Names.
  std::optional<std::string> readName(uint16_t segment, uint16_t offset) const;
  // 0, or the error code for a name that leads nowhere; folders receives
  // the directories passed, as host names below the folder.
  uint16_t locate(std::string_view name, Location& where,
                  std::vector<std::string>* folders = nullptr) const;
  std::optional<Entry> lookUp(const std::string& directory, const dos::FcbName& name) const;
  std::vector<Entry> listing(const std::string& directory) const;
  // True when a host entry has the name, whether DOS can reach it or not.
  bool nameInUse(const std::string& directory, const dos::FcbName& name) const;
  // The entry named at DS:DX, or none after reporting the error.
  std::optional<Entry> existingEntry(Regs& regs);
  uint8_t attributesOf(const Entry& entry) const;

  // Search state in the DTA.
  bool searchFrom(uint16_t directoryId, const dos::FcbName& pattern, uint8_t mask, uint16_t index);
  uint32_t dtaAddress(uint16_t field) const;
  void writeFound(const Entry& entry, uint8_t attributes);

  OpenFile* handle(Regs& regs);
  uint16_t addHandle(std::unique_ptr<OpenFile> file);
  void fail(Regs& regs, uint16_t error) const;

  Machine& machine_;
  std::filesystem::path folder_;
  std::shared_ptr<DosFolder> drive_;
  // The current directory below the folder, as host names.
  std::vector<std::string> subdirectory_;
  std::map<uint16_t, std::unique_ptr<OpenFile>> handles_;
  uint16_t dtaSegment_;
  uint16_t dtaOffset_ = 0x80;
  // The directories searched so far; the DTA keeps an index into this list.
  std::vector<std::string> searchedDirectories_;
};

}  // namespace mq::pc
