// The front-end options: values, the DOS command tail, and clear refusals.
#include "host/options.hpp"

#include <gtest/gtest.h>

namespace mq::host {
namespace {

// Passes argument lists to parseOptions and checks the fields of the returned Options, or the text
// of the OptionError for a bad list. Options end at the first plain argument or at a double dash,
// and the rest goes to the program both as a list and as one DOS command tail.
TEST(Options, DefaultsAreAVgaWithAMouseAtAtSpeed) {
  const Options o = parseOptions({});
  EXPECT_EQ(o.profile.name, "vga");
  EXPECT_TRUE(o.profile.mouse);
  EXPECT_EQ(o.speed.name, "at");
  EXPECT_FALSE(o.turbo);
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.timeOfDay.has_value());
  // 0 lies outside the 1 to 8 that --scale accepts, so it can only mean that no scale was given.
  EXPECT_EQ(o.scale, 0);
  EXPECT_EQ(o.commandTail, "");
}

TEST(Options, ValuesAreTakenInBothSpellings) {
  const Options o =
      parseOptions({"--adapter", "ega", "--no-mouse", "--speed=386", "--turbo", "--headless",
                    "--script", "tour.txt", "--time", "23:59:30", "--scale=3", "--dir", "."});
  EXPECT_EQ(o.profile.name, "ega");
  EXPECT_FALSE(o.profile.mouse);
  EXPECT_EQ(o.speed.name, "386");
  EXPECT_TRUE(o.turbo);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "tour.txt");
  // The time is held as seconds since midnight, here 86370.
  EXPECT_DOUBLE_EQ(*o.timeOfDay, 23 * 3600 + 59 * 60 + 30);
  EXPECT_EQ(o.scale, 3);
  EXPECT_EQ(o.dir, ".");
}

TEST(Options, TheArgumentsAfterTheOptionsAreTheDosCommandTail) {
  // Each argument in the tail has a space before it, the first one too.
  EXPECT_EQ(parseOptions({"/NODELAY", "/B"}).commandTail, " /NODELAY /B");
  EXPECT_EQ(parseOptions({"--turbo", "A B.BAS", "/B"}).arguments,
            (std::vector<std::string>{"A B.BAS", "/B"}));
  // The second --turbo comes after an argument, so it is text for the program.
  EXPECT_EQ(parseOptions({"--turbo", "/B", "--turbo"}).commandTail, " /B --turbo");
  EXPECT_EQ(parseOptions({"--", "--adapter", "-x"}).commandTail, " --adapter -x");
  EXPECT_TRUE(parseOptions({"--", "--turbo"}).turbo == false);
}

TEST(Options, HelpAndVersion) {
  EXPECT_TRUE(parseOptions({"--help"}).help);
  EXPECT_TRUE(parseOptions({"-h"}).help);
  EXPECT_TRUE(parseOptions({"--version"}).version);
  const std::string text = usage("mqdemo", "The demonstration.");
  // The last two names are values, not options: the help text has to list the adapters and speeds
  // as well.
  for (const char* option :
       {"--adapter", "--no-mouse", "--speed", "--turbo", "--dir", "--headless", "--script",
        "--time", "--scale", "--help", "--version", "hercules", "486"}) {
    EXPECT_NE(text.find(option), std::string::npos) << option;
  }
}

// One refused command line with a piece of the message it must give; the test searches for that
// piece and does not compare the whole text.
struct BadCommandLine {
  std::vector<std::string> args;
  const char* message;
};

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  // The hour needs two digits, so 7:00:00 is refused like 24:00:00. The last case has 130
  // characters, over the limit of 126 for the tail.
  const BadCommandLine cases[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"-x"}, "unknown option -x"},
      {{"--adapter"}, "--adapter needs a value"},
      {{"--adapter", "svga"}, "valid adapters: vga"},
      {{"--speed", "z80"}, "valid speeds: at"},
      {{"--time", "24:00:00"}, "expected HH:MM:SS"},
      {{"--time", "12:60:00"}, "expected HH:MM:SS"},
      {{"--time", "7:00:00"}, "expected HH:MM:SS"},
      {{"--scale", "0"}, "from 1 to 8"},
      {{"--scale", "two"}, "from 1 to 8"},
      {{"--turbo=yes"}, "--turbo takes no value"},
      {{"--dir", "no/such/folder/here"}, "no such folder"},
      {{std::string(130, 'A')}, "at most 126"},
  };
  for (const BadCommandLine& c : cases) {
    try {
      parseOptions(c.args);
      ADD_FAILURE() << c.args[0] << " was accepted";
    } catch (const OptionError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace mq::host
