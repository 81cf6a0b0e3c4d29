// BASIC's file statements over the machine's DOS services and the emulated
// current directory: FREEFILE, OPEN, CLOSE, INPUT #, LINE INPUT #, PRINT #,
// FIELD, GET, PUT, EOF, LOF, LOC, SEEK.
//
//   const int n = FreeFile();
//   Open("HELV12.GFN", FileMode::Input, n);   // "File not found" when missing
//   const int length = Cint(InputNumber(n));  // leading blanks skipped; ends at , blank CR LF
//   Close(n);
//   Open("HELV12.GFN", FileMode::Random, n, length);
//   std::string record;
//   Field(n, {{length, &record}});
//   Get(n);                                   // record 1
//   while (!Eof(n)) Get(n);                   // EOF is true once a GET came up short
//   Close(n);
//
// Errors are BASIC's, raised as BasicError: a file number outside 1..255 or
// not open "Bad file name or number" (52), one already open "File already
// open" (55), the wrong statement for the mode "Bad file mode" (54), a name
// that DOS cannot take "Bad file name" (64), LEN outside 1..32767 "Bad record
// length" (59), a record or position below 1 "Bad record number" (63),
// reading past the end of a sequential file "Input past end of file" (62),
// fields wider than the record "FIELD overflow" (50).
//
// Missing files. OPEN FOR INPUT of a missing file is "File not found" (53);
// FOR OUTPUT and APPEND create it. FOR RANDOM and BINARY a missing file is
// not created by OPEN but by the first PUT: until then LOF is 0, EOF is true,
// and a GET is "File not found" (53). So a loader that opens a missing font
// FOR RANDOM reports it at its first GET, and CLOSE leaves no empty file.
//
// GET of a random record that the file holds only in part gives zeros for
// the missing bytes and makes EOF true; after a whole last record EOF stays
// false until a GET goes past the end. BINARY GET fills its variable the same
// way. LOC is the last record of a RANDOM file, the byte position of a BINARY
// one, and the byte position / 128 of a sequential one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mq::basic {

enum class FileMode { Input, Output, Append, Random, Binary };

int FreeFile();
// OPEN name FOR mode AS #number [LEN = recordLength].
void Open(std::string_view name, FileMode mode, int number, int recordLength = 128);
void Close(std::optional<int> number = {});  // all files when omitted; a closed number is no error

double InputNumber(int number);                                          // INPUT #n, x
std::string InputString(int number);                                     // INPUT #n, s$
std::string LineInput(int number);                                       // LINE INPUT #n, s$
void PrintFile(int number, std::string_view text, bool newLine = true);  // PRINT #n
// WIDTH #n, width: PRINT #n and WRITE #n end a line after `width`
// characters; 255 (and 0) lets lines run on.
void FileWidth(int number, int width);
constexpr int kMaxLineWidth = 255;

// FIELD #n, width AS var$, ...: the variables take their parts of the record
// buffer after each GET and give them to the buffer before each PUT.
void Field(int number, std::vector<std::pair<int, std::string*>> fields);
// Unties FIELD variables that are going away (a procedure's locals, an
// erased array): the buffer no longer reaches them.
void ForgetFields(const std::string* first, size_t count);
void Get(int number, std::optional<int32_t> record = {});  // random files
void Put(int number, std::optional<int32_t> record = {});
// GET/PUT on a BINARY file: as many bytes as the variable holds.
void GetBytes(int number, std::optional<int32_t> position, std::string& variable);
void PutBytes(int number, std::optional<int32_t> position, std::string_view bytes);

// GET #n, record, variable and PUT on a RANDOM file: the variable's bytes
// (at most the record's length) from or to the record; missing bytes read
// as zeros.
void GetRecord(int number, std::optional<int32_t> record, std::string& bytes);
void PutRecord(int number, std::optional<int32_t> record, std::string_view bytes);
// INPUT$(count, #n): the next bytes of an INPUT or BINARY file.
std::string InputChars(int number, int count);
FileMode FileModeOf(int number);
uint16_t FileHandle(int number);  // the DOS handle, FILEATTR(n, 2)

// The file system statements, in the DOS current directory: KILL, CHDIR,
// MKDIR, RMDIR, NAME old AS new, and FILES, which prints the names that
// match a pattern in the period's columns.
void Kill(std::string_view name);
void ChDir(std::string_view name);
void MkDir(std::string_view name);
void RmDir(std::string_view name);
void Name(std::string_view from, std::string_view to);
// The names that match a pattern (directories marked <DIR>); "File not
// found" when none does. FILES prints them (basic/program).
std::vector<std::string> FindFiles(std::string_view pattern);

bool Eof(int number);
int32_t Lof(int number);
int32_t Loc(int number);
void Seek(int number, int32_t position);
int32_t SeekPosition(int number);  // SEEK(n)

}  // namespace mq::basic
