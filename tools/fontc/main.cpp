// fontc: the font tool. Builds GFN box fonts and QFN outline fonts from an
// outline font (TrueType or OpenType, through FreeType), checks the fills of
// QFN files, and draws PNG sheets of either.
// Depends on: fontc_lib.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/command_line.hpp"
#include "host/png_writer.hpp"
#include "pc/bios_fonts.hpp"
#include "tools/fontc/font_files.hpp"
#include "tools/fontc/gfn_builder.hpp"
#include "tools/fontc/glyph_canvas.hpp"
#include "tools/fontc/herc_font.hpp"
#include "tools/fontc/preview.hpp"
#include "tools/fontc/qfn_builder.hpp"
#include "tools/fontc/qfn_check.hpp"

namespace {

using namespace mq::fontc;

// Dispatches the first positional argument to one of the command functions, which share a single
// Arguments object. Numeric options are collected as plain text while the command line is parsed;
// a command then takes out the ones it knows, with its own limits, and anything left over is an
// error. The commands check their argument count and options before they open a font or file.
// Results are complete in memory before the output file is written, so a failed build leaves the
// output untouched.
constexpr int kExitFailure = mq::host::kExitFailure;

const char* const kUsage = R"(Usage: fontc COMMAND ARGUMENTS [OPTIONS]

Builds the toolkit's fonts from an outline font and checks them.

Commands:
  gfn FONT OUT.GFN       build a box font: each glyph rasterised onto the
                         16 x 16 grid and stored as a few boxes
      --size N           the em in pixels (12)
      --baseline N       the grid row just below the baseline (11)
      --last-code N      the last character code, 126 to 254 (126)
      --record-length N  the record length (the longest glyph's)
  qfn FONT OUT.QFN       build an outline font on the 0 to 63 grid with fill
                         seeds chosen and checked at the scales and angles of
                         check, and report how many drawings the check finds
                         wrong and the worst
      --em N             grid units per em (52)
      --baseline N       the grid row of the baseline (41)
      --last-code N      the last character code, 126 to 254 (126)
  check FILE.QFN         draw every glyph at every whole angle and at every
                         scale n/d from 1/4 to 4 with d up to 8 (a model of
                         the toolkit's drawing), list the drawings whose fills
                         paint a hole or leave ink unfilled, and the worst
  preview FILE OUT.png   a sheet of all glyphs of a .GFN or .QFN file
  herc OUT.cpp           the C++ source of the toolkit's Hercules font,
                         derived from the emulated PC's 8 x 14 font

Options:
  --help                 show this text
  --version              the program's version
  --quiet                no progress on standard error

Exit status: 0 on success, 1 when the font or a check fails, 2 for bad usage.
)";

// positional[0] is the command's name and its arguments follow from index 1. numbers shrinks as
// option() takes entries out.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> numbers;  // the numeric options given, by name
  bool quiet = false;
};

using mq::host::UsageError;

// The parser accepts these names for every command; noOtherOptions later refuses those the chosen
// command did not take.
constexpr const char* kNumberOptions[] = {"--size", "--baseline", "--last-code", "--record-length",
                                          "--em"};

// A numeric option of the command, taken out of the given ones.
int option(Arguments& a, const std::string& name, int fallback, int low, int high) {
  // The fallback is returned without a range check, so a command may use one outside low..high to
  // mean "not given".
  const auto it = a.numbers.find(name);
  if (it == a.numbers.end()) return fallback;
  const std::optional<int> value = mq::host::parseWholeNumber(it->second);
  // An empty result means the text was not a whole number; it is tested first, since the
  // comparisons read the value.
  if (!value || *value < low || *value > high) {
    throw UsageError(name + " " + it->second + ": expected a whole number from " +
                     std::to_string(low) + " to " + std::to_string(high));
  }
  // Taking the entry out marks it as used; without this noOtherOptions would refuse a valid
  // option.
  a.numbers.erase(it);
  return *value;
}

// Must run after the command's last option() call. For example, "fontc qfn" with --size leaves
// that entry behind, and the message names it together with the command.
void noOtherOptions(const Arguments& a) {
  if (!a.numbers.empty()) {
    throw UsageError(a.numbers.begin()->first + " is not an option of fontc " + a.positional[0]);
  }
}

// One more than count, because the command's name is itself a positional argument.
void needArguments(const Arguments& a, size_t count, const char* what) {
  if (a.positional.size() != count + 1) throw UsageError(std::string("usage: fontc ") + what);
}

// Returns a callback that outlives this call, so it holds copies of its values. verb is copied as
// a pointer only and has to point to lasting text, such as the literals passed here.
std::function<void(int)> progressLine(const Arguments& a, const char* verb, int last) {
  // With --quiet the function is empty, and calling an empty std::function throws, so a receiver
  // has to test it first.
  if (a.quiet) return {};
  // On a terminal one line counts up; elsewhere (a log) one line per step.
  const bool terminal = ::isatty(STDERR_FILENO) != 0;
  return [verb, last, terminal](int code) {
    if (terminal) {
      // The carriage return overwrites the previous number. Only the last code ends the line, so
      // later messages start on a fresh one if the count reaches it.
      std::fprintf(stderr, "\r%s character %d of 32 to %d", verb, code, last);
      if (code == last) std::fprintf(stderr, "\n");
    } else if (code == 32) {
      std::fprintf(stderr, "%s characters 32 to %d\n", verb, last);
    }
    // Without a line end the text could otherwise stay in a buffer.
    std::fflush(stderr);
  };
}

// One line on the check's outcome: how many drawings fail, and the worst.
std::string checkSummary(const std::vector<CheckFailure>& failures, size_t glyphs) {
  const std::string drawn = std::to_string(glyphs) + " glyphs at " +
                            std::to_string(fullGrid().size()) + " scales and angles each";
  // Returning here also means that worstOf below is only asked about a list that has entries, as
  // its result is dereferenced.
  if (failures.empty()) return drawn + ": every fill right";
  return drawn + ": " + std::to_string(failures.size()) +
         " drawing(s) paint a hole or leave ink unfilled; worst: " + describe(*worstOf(failures));
}

// Lists every failure, then the summary, and returns the failing exit status for the caller to
// pass on. Unlike the success line of check, this output ignores --quiet.
int reportFailures(const std::vector<CheckFailure>& failures, const std::string& file,
                   size_t glyphs) {
  for (const CheckFailure& f : failures)
    std::cerr << "fontc: " << file << ": " << describe(f) << "\n";
  std::cerr << "fontc: " << file << ": " << checkSummary(failures, glyphs) << "\n";
  return kExitFailure;
}

int buildGfnCommand(Arguments& a) {
  needArguments(a, 2, "gfn FONT OUT.GFN [options]");
  GfnOptions o;
  o.pixelSize = option(a, "--size", o.pixelSize, 4, 32);
  o.baseline = option(a, "--baseline", o.baseline, 0, 15);
  o.lastCode = option(a, "--last-code", o.lastCode, 126, 254);
  // 0 lies outside the accepted range and so can only mean that the option is absent. The upper
  // limit of 256 is one count byte plus 255 stroke bytes.
  o.recordLength = option(a, "--record-length", 0, 1, 256);
  noOtherOptions(a);
  const OutlineSource font(a.positional[1]);
  // buildGfn runs before the write begins, so an exception from it leaves an existing file as it
  // was.
  writeFileAtomically(a.positional[2], buildGfn(font, o));
  return 0;
}

// Wrong fills do not make this command fail: the font is written and the status is 0 even when the
// check finds some. The check command returns 1 for the same findings.
int buildQfnCommand(Arguments& a) {
  needArguments(a, 2, "qfn FONT OUT.QFN [options]");
  QfnOptions o;
  o.em = option(a, "--em", o.em, 8, 64);
  o.baseline = option(a, "--baseline", o.baseline, 0, 63);
  o.lastCode = option(a, "--last-code", o.lastCode, 126, 254);
  noOtherOptions(a);
  const OutlineSource font(a.positional[1]);
  const auto glyphs = buildQfnGlyphs(font, o, progressLine(a, "seeding", o.lastCode));
  // Checks the glyphs in memory, with the same grid of scales and angles as the check command, so
  // both judge by the same measure.
  const auto failures = checkQfnFont(glyphs, fullGrid(), progressLine(a, "checking", o.lastCode));
  writeFileAtomically(a.positional[2], joinQfnRecords(glyphs));
  // Where a glyph is too thin at some scale and angle for any seed to be
  // right everywhere, the seeds do the least harm; the check says where.
  std::cerr << "fontc: " << a.positional[2] << ": " << checkSummary(failures, glyphs.size())
            << (failures.empty() ? "" : " (fontc check lists them)") << "\n";
  return 0;
}

int checkCommand(Arguments& a) {
  needArguments(a, 1, "check FILE.QFN");
  // This command takes no numeric options, so any that was given is refused.
  noOtherOptions(a);
  const auto glyphs = splitQfnRecords(readFileBytes(a.positional[1]));
  // An empty file splits into no records without an error, and would otherwise pass as a font with
  // every fill right.
  if (glyphs.empty()) throw FontError(a.positional[1] + ": no glyphs (an empty file)");
  // The last code follows from the number of records: 95 glyphs end at 31 + 95 = 126.
  const auto failures = checkQfnFont(
      glyphs, fullGrid(), progressLine(a, "checking", 31 + static_cast<int>(glyphs.size())));
  if (!failures.empty()) return reportFailures(failures, a.positional[1], glyphs.size());
  if (!a.quiet)
    std::cerr << "fontc: " << a.positional[1] << ": " << checkSummary(failures, glyphs.size())
              << "\n";
  return 0;
}

int previewCommand(Arguments& a) {
  needArguments(a, 2, "preview FILE.GFN|FILE.QFN OUT.png");
  noOtherOptions(a);
  std::string extension = std::filesystem::path(a.positional[1]).extension().string();
  // Upper case lets ".gfn" and ".GFN" both match. The cast to unsigned char is needed because
  // toupper is undefined for negative values other than EOF.
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Read before the extension is judged, so an unreadable file is reported as such even when its
  // extension is wrong too.
  const auto bytes = readFileBytes(a.positional[1]);
  GlyphCanvas canvas;
  mq::pc::Frame sheet;
  if (extension == ".GFN") {
    sheet = previewSheet(canvas, FontKind::Gfn, readGfnGlyphs(bytes));
  } else if (extension == ".QFN") {
    sheet = previewSheet(canvas, FontKind::Qfn, splitQfnRecords(bytes));
  } else {
    throw UsageError("preview needs a .GFN or .QFN file");
  }
  const auto png = mq::host::encodePng(sheet);
  writeFileAtomically(a.positional[2], png);
  return 0;
}

int hercCommand(Arguments& a) {
  needArguments(a, 1, "herc OUT.cpp");
  noOtherOptions(a);
  // The input is a table built into the program, so this command reads no font file.
  const std::string source = hercFontSource(deriveHercFont(mq::pc::kBiosFont8x14));
  writeFileAtomically(a.positional[1], std::vector<uint8_t>(source.begin(), source.end()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments a;
  mq::host::OptionParser options;
  options.flag("--quiet", a.quiet);
  // Values are stored unchecked because their limits depend on the command: --baseline goes up to
  // 15 for gfn but 63 for qfn. A repeated option keeps its last value.
  for (const char* name : kNumberOptions)
    options.value(name, [&a, name](const std::string& v) { a.numbers[name] = v; });
  return mq::host::runCommand({"fontc", mq::host::projectVersion(), kUsage}, options, argc, argv,
                              [&](const std::vector<std::string>& args) {
                                a.positional = args;
                                // Has to come before positional[0] is read, here and in the
                                // commands' messages.
                                if (a.positional.empty()) throw UsageError("no command given");
                                const std::string& command = a.positional[0];
                                if (command == "gfn") return buildGfnCommand(a);
                                if (command == "qfn") return buildQfnCommand(a);
                                if (command == "check") return checkCommand(a);
                                if (command == "preview") return previewCommand(a);
                                if (command == "herc") return hercCommand(a);
                                throw UsageError("unknown command \"" + command + "\"");
                              });
}
