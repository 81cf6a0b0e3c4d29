// The program's frame: INKEY$, TIMER, COMMAND$, END.
#pragma once

#include <string>

namespace mq::basic {

// INKEY$: "" when no key waits, one character, or CHR$(0) + scan code.
std::string Inkey();
// TIMER: seconds since midnight from the BIOS clock.
float Timer();
// COMMAND$: the DOS command tail, leading blanks removed, letters upper-cased.
std::string Command();
// END: ends the program (status 0).
[[noreturn]] void End();

}  // namespace mq::basic
