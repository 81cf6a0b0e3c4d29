// The program's frame: INKEY$, TIMER, COMMAND$, END.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mq::basic {

// INKEY$: "" when no key waits, one character, or CHR$(0) + scan code.
std::string Inkey();
// TIMER: seconds since midnight from the BIOS clock.
float Timer();
// COMMAND$: the DOS command tail, leading blanks removed, letters upper-cased.
std::string Command();
// DATE$ and TIME$: "MM-DD-YYYY" and "HH:MM:SS". The time is the BIOS
// clock's; the machine keeps no calendar, so the date is that of the day
// the clock started, 01-01-1990 or the one DATE$ = set, plus the midnights
// it has passed.
std::string Date();
std::string Time();
// DATE$ = "mm-dd-yy" (or yyyy, or / between): 1980 to 2099; "Illegal
// function call" for another form or a day that does not exist.
void SetDate(std::string_view text);
// ENVIRON$(name) and ENVIRON$(n): the program's DOS environment, a fixed
// one (COMSPEC, PATH, PROMPT); "" for a name it lacks or n past its end.
std::string Environ(std::string_view name);
std::string Environ(int index);
// ENVIRON "name=text" (or "name text"): sets, replaces, or with an empty
// text removes the entry; "Out of memory" past the environment's 256 bytes.
void SetEnviron(std::string_view entry);
// TIME$ = "hh[:mm[:ss]]": sets the BIOS clock; "Illegal function call"
// for another form or a time that does not exist.
void SetTime(std::string_view text);
// SLEEP [seconds]: until a key is pressed or the time has passed (0: until
// a key); the key stays in the buffer.
void Sleep(int32_t seconds);
// BEEP and SOUND: the speaker is silent in the model; SOUND takes its time.
void Beep();
void Sound(double frequency, double durationTicks);
// FILES [pattern]: the matching names, four to a line, as DOS lists them.
void Files(std::string_view pattern = "*.*");

// END: ends the program (status 0).
[[noreturn]] void End();

}  // namespace mq::basic
