// BASIC's string functions on std::string (bytes, code page 437).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mq::basic {

std::string Str(double x);        // STR$ of a single: " 5", "-5", " .5", " 1.234568E+07"
std::string Str(int32_t x);       // STR$ of an INTEGER or LONG: every digit
std::string StrDouble(double x);  // STR$ of a DOUBLE: up to 16 digits, " 1.23D+20"
std::string Hex(int32_t value, bool isLong = false);  // HEX$: 16 bits, or 32 for a LONG
std::string Oct(int32_t value, bool isLong = false);  // OCT$
// MKS$, MKD$, CVS, CVD: IEEE single and double, little-endian, as the
// period's compiled BASIC keeps them; CVS and CVD "Illegal function call"
// when the string is shorter.
std::string Mks(float value);
std::string Mkd(double value);
float Cvs(std::string_view fourBytes);
double Cvd(std::string_view eightBytes);
std::string Chr(int code);    // CHR$; "Illegal function call" outside 0..255
int Asc(std::string_view s);  // ASC; "Illegal function call" for ""
std::string Mid(std::string_view s, int start, int length = -1);  // MID$, start from 1
// The MID$ statement: overwrites from start without changing the length.
void MidAssign(std::string& s, int start, std::optional<int> length, std::string_view value);
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
int Instr(std::string_view s, std::string_view find);  // 0 when absent
int Instr(int start, std::string_view s, std::string_view find);
std::string Ucase(std::string_view s);
std::string Lcase(std::string_view s);
std::string StringOf(int n, int code);  // STRING$(n, code)
std::string StringOf(int n, std::string_view s);
std::string Space(int n);  // SPACE$
std::string Ltrim(std::string_view s);
std::string Rtrim(std::string_view s);
double Val(std::string_view s);
int16_t Cvi(std::string_view twoBytes);  // CVI; "Illegal function call" when shorter
std::string Mki(int16_t value);          // MKI$
int32_t Cvl(std::string_view fourBytes);
std::string Mkl(int32_t value);

// The byte at index i of a string (from 0), 0 past its end.
inline uint8_t byteAt(std::string_view s, size_t i) {
  return i < s.size() ? static_cast<uint8_t>(s[i]) : 0;
}

}  // namespace mq::basic
