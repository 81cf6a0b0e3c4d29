// The program's frame: INKEY$ from the BIOS keyboard buffer (INT 16h),
// TIMER from the BIOS tick count, COMMAND$ from the DOS command tail in the
// program segment prefix, END.
// Depends on: basic/program, basic/files (END closes the files), pc/machine.
#include "basic/program.hpp"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <vector>

#include "basic/errors.hpp"
#include "basic/files.hpp"
#include "basic/strings.hpp"
#include "basic/text.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"

namespace mq::basic {
namespace {

constexpr uint8_t kKeyRead = 0x00;
constexpr uint8_t kKeyStatus = 0x01;
constexpr uint16_t kCommandTailOffset = 0x80;
constexpr uint8_t kCommandTailMax = 126;
constexpr double kTicksPerSecond = 1193182.0 / 65536.0;

pc::Regs keyboard(uint8_t function) {
  pc::Regs r;
  r.ax = static_cast<uint16_t>(function << 8);
  pc::machine().int86(0x16, r);
  return r;
}

}  // namespace

std::string Inkey() {
  pc::machine().chargeStatement();
  // The status call answers with carry set (and AX = 0) when no key waits.
  const pc::Regs status = keyboard(kKeyStatus);
  if (status.carry || status.ax == 0) return {};
  const pc::Regs key = keyboard(kKeyRead);
  const uint8_t character = key.al();
  // Keys without a character (arrows, function keys, Alt letters) come as
  // CHR$(0) and the scan code.
  if (character == 0x00 || (character == 0xE0 && key.ah() != 0)) {
    return {'\0', static_cast<char>(key.ah())};
  }
  return std::string(1, static_cast<char>(character));
}

float Timer() {
  pc::machine().chargeStatement();
  const uint32_t ticks = pc::machine().readDword(pc::kBiosDataSegment, pc::bda::kTimerTicks);
  return static_cast<float>(ticks / kTicksPerSecond);
}

std::string Command() {
  pc::machine().chargeStatement();
  pc::Machine& m = pc::machine();
  const uint8_t length = std::min(m.read(pc::kPspSegment, kCommandTailOffset), kCommandTailMax);
  std::string tail;
  for (uint16_t i = 1; i <= length; ++i) {
    tail.push_back(
        static_cast<char>(m.read(pc::kPspSegment, static_cast<uint16_t>(kCommandTailOffset + i))));
  }
  return Ucase(Ltrim(tail));
}

namespace {

constexpr uint16_t kMidnightsOffset = 0x0000;  // a word of the run's own, below
constexpr uint64_t kSleepPollNs = 10'000'000;  // one turn of SLEEP's wait
constexpr int kSecondsPerDay = 86400;
constexpr int kFilesPerLine = 4;
constexpr int kFilesColumnWidth = 18;

constexpr size_t kEnvironmentBytes = 256;  // the block DOS gives the program
const char* const kEnvironment[] = {"COMSPEC=C:\\COMMAND.COM", "PATH=C:\\DOS", "PROMPT=$P$G"};

std::string twoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

std::string Time() {
  pc::machine().chargeStatement();
  const uint32_t ticks = pc::machine().readDword(pc::kBiosDataSegment, pc::bda::kTimerTicks);
  const int seconds = static_cast<int>(ticks / kTicksPerSecond) % kSecondsPerDay;
  return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" +
         twoDigits(seconds % 60);
}

namespace {

// The calendar: the machine keeps none, so the date is the day DATE$ last
// set (01-01-1990 at first) plus the midnights the clock has passed since.
struct Calendar {
  std::chrono::sys_days base{std::chrono::year{1990} / 1 / 1};
};

std::chrono::days daysRun() {
  return std::chrono::days{static_cast<int>(pc::machine().clock().seconds() / kSecondsPerDay)};
}

constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2099;
constexpr int kCenturyPivot = 80;  // yy below it is 20yy, from it 19yy

}  // namespace

std::string Date() {
  pc::machine().chargeStatement();
  (void)kMidnightsOffset;
  const std::chrono::year_month_day day{pc::currentRun().state<Calendar>().base + daysRun()};
  const int year = static_cast<int>(day.year());
  return twoDigits(static_cast<int>(static_cast<unsigned>(day.month()))) + "-" +
         twoDigits(static_cast<int>(static_cast<unsigned>(day.day()))) + "-" +
         twoDigits(year / 100) + twoDigits(year % 100);
}

void SetDate(std::string_view text) {
  pc::machine().chargeStatement();
  // mm-dd-yy, mm-dd-yyyy, or with / between.
  int parts[3] = {0, 0, 0};
  size_t digits[3] = {0, 0, 0};
  size_t at = 0;
  for (int part = 0; part < 3; ++part) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits[part] < 4) {
      parts[part] = parts[part] * 10 + (text[at++] - '0');
      ++digits[part];
    }
    if (part < 2 && (at >= text.size() || (text[at] != '-' && text[at] != '/')))
      RaiseError(kErrIllegalFunctionCall);
    if (part < 2) ++at;
  }
  if (at != text.size() || digits[0] == 0 || digits[0] > 2 || digits[1] == 0 || digits[1] > 2 ||
      (digits[2] != 2 && digits[2] != 4))
    RaiseError(kErrIllegalFunctionCall);
  int year = parts[2];
  if (digits[2] == 2) year += year < kCenturyPivot ? 2000 : 1900;
  const std::chrono::year_month_day day{std::chrono::year{year},
                                        std::chrono::month{static_cast<unsigned>(parts[0])},
                                        std::chrono::day{static_cast<unsigned>(parts[1])}};
  if (!day.ok() || year < kFirstYear || year > kLastYear) RaiseError(kErrIllegalFunctionCall);
  pc::currentRun().state<Calendar>().base = std::chrono::sys_days{day} - daysRun();
}

namespace {

// The program's copy of the environment, which ENVIRON changes.
struct Environment {
  std::vector<std::string> entries{std::begin(kEnvironment), std::end(kEnvironment)};
};

std::vector<std::string>& environment() { return pc::currentRun().state<Environment>().entries; }

}  // namespace

std::string Environ(std::string_view name) {
  pc::machine().chargeStatement();
  const std::string wanted = Ucase(name) + "=";
  for (const std::string& e : environment()) {
    if (e.starts_with(wanted)) return e.substr(wanted.size());
  }
  return {};
}

std::string Environ(int index) {
  pc::machine().chargeStatement();
  if (index < 1 || index > 255) RaiseError(kErrIllegalFunctionCall);
  const std::vector<std::string>& entries = environment();
  if (static_cast<size_t>(index) > entries.size()) return {};
  return entries[static_cast<size_t>(index) - 1];
}

void SetEnviron(std::string_view entry) {
  pc::machine().chargeStatement();
  const size_t split = entry.find_first_of("= ");
  if (split == std::string_view::npos || split == 0) RaiseError(kErrIllegalFunctionCall);
  const std::string name = Ucase(entry.substr(0, split));
  std::string_view value = entry.substr(split + 1);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  std::vector<std::string>& entries = environment();
  size_t bytes = 0;
  for (const std::string& e : entries) bytes += e.size() + 1;
  std::erase_if(entries, [&](const std::string& e) { return e.starts_with(name + "="); });
  if (value.empty() || value == ";") return;
  if (bytes + name.size() + value.size() + 2 > kEnvironmentBytes) RaiseError(kErrOutOfMemory);
  entries.push_back(name + "=" + std::string(value));
}

void SetTime(std::string_view text) {
  pc::machine().chargeStatement();
  // hh, hh:mm or hh:mm:ss, each part one or two digits.
  int parts[3] = {0, 0, 0};
  int count = 0;
  size_t at = 0;
  while (count < 3) {
    size_t digits = 0;
    int value = 0;
    while (at < text.size() && digits < 2 && text[at] >= '0' && text[at] <= '9') {
      value = value * 10 + (text[at++] - '0');
      ++digits;
    }
    if (digits == 0) RaiseError(kErrIllegalFunctionCall);
    parts[count++] = value;
    if (at == text.size()) break;
    if (text[at++] != ':') RaiseError(kErrIllegalFunctionCall);
  }
  if (at != text.size() || parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
    RaiseError(kErrIllegalFunctionCall);
  // The clock counts whole ticks: the first at or after the time set, so
  // that TIME$ reads it back.
  pc::machine().setTimeOfDay(parts[0] * 3600.0 + parts[1] * 60.0 + parts[2] + 1 / kTicksPerSecond);
}

void Sleep(int32_t seconds) {
  pc::machine().chargeStatement();
  pc::Machine& m = pc::machine();
  const double until = m.clock().seconds() + seconds;
  while (seconds <= 0 || m.clock().seconds() < until) {
    const pc::Regs status = keyboard(kKeyStatus);
    if (!status.carry && status.ax != 0) return;
    m.charge(kSleepPollNs);
  }
}

void Beep() { pc::machine().chargeStatement(); }

void Sound(double frequency, double durationTicks) {
  pc::machine().chargeStatement();
  if (frequency < 37 || frequency > 32767 || durationTicks < 0 || durationTicks > 65535) {
    RaiseError(kErrIllegalFunctionCall);
  }
  pc::machine().charge(static_cast<uint64_t>(durationTicks / kTicksPerSecond * 1e9));
}

void Files(std::string_view pattern) {
  const std::vector<std::string> names = FindFiles(pattern);
  int column = 0;
  for (const std::string& name : names) {
    std::string cell = name;
    cell.resize(kFilesColumnWidth, ' ');
    Print(cell, Sep::Semicolon);
    if (++column == kFilesPerLine) {
      Print();
      column = 0;
    }
  }
  if (column != 0) Print();
}

void End() {
  pc::machine().chargeStatement();
  Close();
  throw pc::ProgramExit{0, ""};
}

}  // namespace mq::basic
