// Keyboard input of INPUT, LINE INPUT and INPUT$: the line typed with echo
// and editing (Backspace, Esc to clear, Enter to end) through the BIOS
// keyboard service, and INPUT's fields with its "Redo from start".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq::basic {

constexpr size_t kMaxInputLine = 255;

// LINE INPUT ["prompt";] v$: the prompt, then the line. With keepLine the
// cursor stays after the text on Enter (INPUT ;).
std::string InputLine(std::string_view prompt, bool questionMark, bool keepLine = false);

// INPUT ["prompt"{;|,}] vars: asks until the line has one field per
// variable and the numeric ones hold numbers, printing "Redo from start"
// otherwise. Fields are split at commas; a quoted field keeps its commas.
std::vector<std::string> InputFields(std::string_view prompt, bool questionMark, bool keepLine,
                                     const std::vector<bool>& numeric);

// Splits an INPUT line; none when the count or a number does not fit.
std::optional<std::vector<std::string>> SplitInput(std::string_view line,
                                                   const std::vector<bool>& numeric);

// INPUT$(n): n characters from the keyboard, without echo.
std::string InputKeys(int count);

}  // namespace mq::basic
