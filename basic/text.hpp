// BASIC's text statements: PRINT, LOCATE, CSRLIN, POS, in text modes and in
// graphics modes through the video BIOS, as the period run time does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mq::basic {

// What follows a PRINT item: end of line, ";" (cursor stays) or "," (next
// 14-column zone).
enum class Sep { NewLine, Semicolon, Comma };

// PRINT text, then the separator's move. Print() alone ends a line.
void Print(std::string_view text = {}, Sep after = Sep::NewLine);
// PRINT of a number: STR$ plus one trailing blank.
void Print(double number, Sep after = Sep::NewLine);
// PRINT of an INTEGER or LONG: every digit, as STR$ gives them.
void Print(int32_t number, Sep after = Sep::NewLine);
std::string NumberText(double number);

void Locate(std::optional<int> row, std::optional<int> column = {}, std::optional<int> cursor = {});
// TAB(n) and SPC(n) inside PRINT: to column n (on the next line when the
// cursor is past it), or n blanks.
void Tab(int column);
void Spc(int count);
// SCREEN(row, column[, colour]): the character code or its attribute.
int ScreenAt(int row, int column, bool colour = false);
// LOCATE's fourth and fifth arguments: the cursor's first and last scan line.
void CursorShape(int start, int stop);
// VIEW PRINT [top TO bottom]: the rows PRINT uses and scrolls; none: all.
void ViewPrint(std::optional<int> top, std::optional<int> bottom);
// WIDTH [columns][, rows]: 40 or 80 columns switch to the mode of the
// same kind with that width (see ScreenColumns); the rows are the mode's.
void Width(std::optional<int> columns, std::optional<int> rows);

int Csrlin();
int Pos(int dummy = 0);

}  // namespace mq::basic
