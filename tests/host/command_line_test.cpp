// The shared option parser and front door: options in both spellings,
// where arguments may stand, and the status and message of each kind of
// error.
#include "host/command_line.hpp"

#include <gtest/gtest.h>

#include "pc/program_exit.hpp"

namespace mq::host {
namespace {

// Feeds argument lists to OptionParser and bodies to guardMain, and compares the values, left-over
// arguments, messages and exit statuses they give. parseWith sets up the same three options for
// most parser tests and collects the result in this struct, whose initial values show when an
// option was not given.
struct Parsed {
  std::vector<std::string> arguments;
  std::string png;
  int size = 0;
  bool dither = false;
};

Parsed parseWith(OptionParser::Arguments where, const std::vector<std::string>& args) {
  Parsed p;
  OptionParser options(where);
  // The parser stores values straight into p, so p has to exist before the options are declared
  // and stay alive until parse returns.
  options.text("--png", p.png).number("--size", 4, 32, p.size).flag("--dither", p.dither);
  p.arguments = options.parse(args).arguments;
  return p;
}

TEST(OptionParser, ValuesInBothSpellingsAndArgumentsAnywhere) {
  const Parsed p = parseWith(OptionParser::Arguments::Anywhere,
                             {"show", "--png=out.png", "a.pcx", "--size", "12", "--dither", "-"});
  EXPECT_EQ(p.png, "out.png");
  EXPECT_EQ(p.size, 12);
  EXPECT_TRUE(p.dither);
  // A lone dash counts as an argument, not as an option.
  EXPECT_EQ(p.arguments, (std::vector<std::string>{"show", "a.pcx", "-"}));
  // The double dash ends the options and is itself dropped, so what follows is kept as plain text.
  EXPECT_EQ(parseWith(OptionParser::Arguments::Anywhere, {"--", "--dither"}).arguments,
            std::vector<std::string>{"--dither"});
}

TEST(OptionParser, AfterOptionsTheFirstArgumentEndsThem) {
  const Parsed p = parseWith(OptionParser::Arguments::AfterOptions, {"--dither", "/B", "--size"});
  EXPECT_TRUE(p.dither);
  // Here --size stands after the first argument, so it is passed on and no value is asked for.
  EXPECT_EQ(p.arguments, (std::vector<std::string>{"/B", "--size"}));
}

TEST(OptionParser, HelpAndVersionAreAlwaysKnown) {
  OptionParser options;
  EXPECT_TRUE(options.parse({"-h"}).help);
  EXPECT_TRUE(options.parse({"x", "--version"}).version);
  // An option the parser knows by itself is also reported by given.
  EXPECT_TRUE(options.given("--version"));
}

TEST(OptionParser, BadCommandLinesSayWhatIsWrong) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--frob"}, "unknown option --frob"},
      {{"-x"}, "unknown option -x"},
      {{"--png"}, "--png needs a value"},
      {{"--dither=yes"}, "--dither takes no value"},
      {{"--help=me"}, "--help takes no value"},
      {{"--size", "3"}, "--size 3: expected a whole number from 4 to 32"},
      {{"--size=12px"}, "--size 12px: expected a whole number from 4 to 32"},
  };
  for (const auto& c : cases) {
    try {
      parseWith(OptionParser::Arguments::Anywhere, c.args);
      // Reached only when nothing was thrown. It records the failure and lets the loop go on to
      // the next case.
      ADD_FAILURE() << c.args[0] << " was accepted";
    } catch (const UsageError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(GuardMain, EachKindOfErrorGivesItsStatusAndOneMessage) {
  // A body's own return value passes through as the status. A usage error gives 2 and a hint at
  // --help, the other errors give 1. The thrown 42 stands for whatever is not a std::exception.
  // Bodies that only throw need the written int return type to fit the function type.
  const struct {
    std::function<int()> body;
    int status;
    const char* err;
  } cases[] = {
      {[] { return 3; }, 3, ""},
      {[]() -> int { throw UsageError("no command given"); }, 2,
       "tool: no command given\nTry 'tool --help'.\n"},
      {[]() -> int { throw std::runtime_error("cannot open x: No such file or directory"); }, 1,
       "tool: cannot open x: No such file or directory\n"},
      {[]() -> int { throw std::bad_alloc(); }, 1, "tool: out of memory\n"},
      {[]() -> int {
         throw pc::ProgramExit{1, "Overflow"};
       },
       1, "tool: the emulated machine stopped: Overflow\n"},
      {[]() -> int { throw 42; }, 1, "tool: internal error\n"},
  };
  for (const auto& c : cases) {
    ::testing::internal::CaptureStderr();
    const int status = guardMain("tool", c.body);
    EXPECT_EQ(status, c.status);
    // Fetching the text also ends the capture, so each case starts a new one before it calls
    // guardMain.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.err);
  }
}

}  // namespace
}  // namespace mq::host
