// BASIC's file statements over the machine's DOS services and the emulated
// current directory: FREEFILE, OPEN, CLOSE, INPUT #, LINE INPUT #, PRINT #,
// FIELD, GET, PUT, EOF, LOF, LOC, SEEK.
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
void Close(std::optional<int> number = {});  // all files when omitted

double InputNumber(int number);            // INPUT #n, x
std::string InputString(int number);       // INPUT #n, s$
std::string LineInput(int number);         // LINE INPUT #n, s$
void PrintFile(int number, std::string_view text, bool newLine = true);  // PRINT #n

// FIELD #n, width AS var$, ...: the variables take their parts of the record
// buffer after each GET and give them to the buffer before each PUT.
void Field(int number, std::vector<std::pair<int, std::string*>> fields);
void Get(int number, std::optional<int32_t> record = {});  // random files
void Put(int number, std::optional<int32_t> record = {});
// GET/PUT on a BINARY file: as many bytes as the variable holds.
void GetBytes(int number, std::optional<int32_t> position, std::string& variable);
void PutBytes(int number, std::optional<int32_t> position, std::string_view bytes);

bool Eof(int number);
int32_t Lof(int number);
int32_t Loc(int number);
void Seek(int number, int32_t position);
int32_t SeekPosition(int number);  // SEEK(n)

}  // namespace mq::basic
