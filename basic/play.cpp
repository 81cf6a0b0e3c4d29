/*
 * Works out how long a music string would take to play and charges that time to the machine. Play
 * goes through the string once with a Reader, taking a letter and then its arguments, and either
 * changes a setting or adds a duration to a running total. The settings live in the run's state
 * and are changed in place, so a bad command leaves those set before it in force.
 */
#include "basic/play.hpp"

#include <cctype>
#include <optional>

#include "basic/errors.hpp"
#include "pc/machine.hpp"
#include "pc/run.hpp"

namespace mq::basic {
namespace {

constexpr int kHighestOctave = 6;
constexpr int kHighestNote = 84;
constexpr int kMinTempo = 32, kMaxTempo = 255;
constexpr int kMaxLength = 64;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kQuarterNotes = 4.0;

// What earlier PLAY statements set; it lasts for the run.
struct Music {
  int octave = 4;
  int length = 4;  // 1 whole, 4 quarter
  int tempo = 120;
  bool background = false;
};

// A cursor over borrowed text. done() steps over blanks and semicolons and must have returned
// false just before command(), which reads without a bounds check.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  bool done() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == ';')) ++i_;
    return i_ >= s_.size();
  }
  char command() { return static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_++]))); }
  bool accept(char c) {
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  std::optional<int> number() {
    if (i_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[i_]))) return std::nullopt;
    int n = 0;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      // The cap keeps a long run of digits from overflowing int; 100000 is still above each range
      // asked for, so inRange rejects it.
      n = std::min(n * 10 + (s_[i_++] - '0'), 100000);
    }
    return n;
  }
  int dots() {
    int n = 0;
    while (accept('.')) ++n;
    return n;
  }

 private:
  std::string_view s_;
  size_t i_ = 0;
};

void require(bool ok) {
  if (!ok) RaiseError(kErrIllegalFunctionCall);
}

int inRange(std::optional<int> n, int low, int high) {
  require(n && *n >= low && *n <= high);
  return *n;
}

// A note or pause of `length` (4 a quarter) with its dots, in seconds.
double duration(const Music& m, int length, int dots) {
  // Length 4 at tempo 120 lasts 60 / 120 * 4 / 4 = 0.5 s; one dot makes it 0.75 s, two 0.875 s.
  double seconds = kSecondsPerMinute / m.tempo * kQuarterNotes / length;
  double extra = seconds;
  for (int d = 0; d < dots; ++d) {
    extra /= 2;
    seconds += extra;
  }
  return seconds;
}

}  // namespace

void Play(std::string_view commands) {
  pc::Machine& machine = pc::machine();
  machine.chargeStatement();
  Music& m = pc::currentRun().state<Music>();
  Reader r(commands);
  double seconds = 0;
  while (!r.done()) {
    const char c = r.command();
    if (c >= 'A' && c <= 'G') {
      if (!r.accept('#') && !r.accept('+')) r.accept('-');
      const std::optional<int> length = r.number();
      // A length written on the note holds for that note alone; m.length stays as it was.
      const int l = length ? inRange(length, 1, kMaxLength) : m.length;
      seconds += duration(m, l, r.dots());
    } else if (c == 'N') {
      // The note number is checked and dropped, since pitch has no bearing on the time.
      inRange(r.number(), 0, kHighestNote);
      seconds += duration(m, m.length, r.dots());
    } else if (c == 'P') {
      const int l = inRange(r.number(), 1, kMaxLength);
      seconds += duration(m, l, r.dots());
    } else if (c == 'O') {
      m.octave = inRange(r.number(), 0, kHighestOctave);
    } else if (c == '<') {
      m.octave = std::max(0, m.octave - 1);
    } else if (c == '>') {
      m.octave = std::min(kHighestOctave, m.octave + 1);
    } else if (c == 'L') {
      m.length = inRange(r.number(), 1, kMaxLength);
    } else if (c == 'T') {
      m.tempo = inRange(r.number(), kMinTempo, kMaxTempo);
    } else if (c == 'M') {
      require(!r.done());
      const char style = r.command();
      require(style == 'F' || style == 'B' || style == 'N' || style == 'L' || style == 'S');
      if (style == 'F' || style == 'B') m.background = style == 'B';
    } else {
      RaiseError(kErrIllegalFunctionCall);
    }
  }
  // The mode in force at the end of the string decides for the whole of it.
  if (!m.background) machine.charge(static_cast<uint64_t>(seconds * 1e9));
}

}  // namespace mq::basic
