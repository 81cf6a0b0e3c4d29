// The demonstration's start-up run in-process: the display code for every
// adapter, each refusal with its exact message, the monochrome warning, the
// missing data file, the options, and the main loop's choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/mqdemo.hpp"
#include "tests/demo/demo_run.hpp"
#include "tests/demo/tour_fixture.hpp"
#include "video/adapter.hpp"
#include "video/video_data.hpp"

namespace {

using namespace mq::demo;
using namespace mq::demo::testing;
namespace pc = mq::pc;
using mq::video::VideoData;

// Ends in a newline, so the sentence appended to it starts on the second row. The screens are
// compared whole and character by character, so a change of wording in the program has to be made
// here too.
const std::string kRefusalIntro =
    "Morvalen Quistrel is made up of mostly EGA and VGA graphics routines.\n";
// A std::string and not a plain literal, because the key scripts below join it to literals with +,
// which two literals would not allow.
const std::string kEsc = "\x1b";

// The single-bit rows give each bit's code, and the mixed rows fix the order in which bits are
// tried. 0x0211 holds 0x0200, 0x0010 and 0x0001 and gives 8, so 0x0200 goes before the other two;
// 0x0003 gives 6, so 0x0002 goes before 0x0001. 0x0101 gives 2, because 0x0100 has no code of its
// own and does not hide the lower bit.
TEST(DisplayCodeFromFlags, TheFirstMatchingBitWins) {
  const struct {
    uint16_t flags;
    int16_t code;
  } cases[] = {{0x0000, 0}, {0x0200, 8}, {0x0020, 8}, {0x0010, 7}, {0x0008, 5}, {0x0004, 1},
               {0x0002, 6}, {0x0001, 2}, {0x0040, 0}, {0x0080, 0}, {0x0100, 0}, {0x0211, 8},
               {0x0011, 7}, {0x0021, 8}, {0x0003, 6}, {0x0101, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(DisplayCodeFromFlags(c.flags), c.code) << std::hex << c.flags;
}

// Joins detection to the table above. With two adapters in the machine the VGA card wins, code 8.
// The Hercules card gets code 2 with or without its driver, so the code alone cannot tell those
// two start-ups apart.
TEST(DisplayCodeFromFlags, EveryProfileGetsItsCode) {
  const struct {
    const char* profile;
    int16_t code;
  } cases[] = {{"vga", 8},         {"vga-mono", 7}, {"vga-monocrtc", 7},      {"mcga", 0},
               {"mcga-mono", 0},   {"ega", 5},      {"ega-sw6", 0},           {"ega-mono", 1},
               {"cga", 6},         {"hercules", 2}, {"hercules-nodriver", 2}, {"mda", 0},
               {"vga+hercules", 8}};
  for (const auto& c : cases) {
    pc::Machine machine{pc::Profile::named(c.profile)};
    pc::Run run{machine};
    // DetectAdapter takes no machine as an argument; it works on the run whose scope is open. Each
    // profile therefore gets a machine, run and scope of its own, which are taken down in reverse
    // order at the end of the pass.
    pc::RunScope scope{run};
    EXPECT_EQ(DisplayCodeFromFlags(static_cast<uint16_t>(mq::video::DetectAdapter())), c.code)
        << c.profile;
  }
}

// The DemoRun is gone when this returns, and the outcome is all that is left. Tests that look at
// the demonstration's state or at VideoData afterwards build their own DemoRun instead.
DemoOutcome runDemo(const char* profile, const TempFolder& folder, const DemoScript& script = {},
                    const std::string& tail = "") {
  DemoRun demo{pc::Profile::named(profile), folder.path(), tail};
  return demo.run(script);
}

// A refusal counts as a normal end, with status 0. CGA, code 6 in the profile test above, gets a
// sentence naming it; the three profiles with code 0 share the general one.
TEST(StartUp, RefusesAdaptersWithoutTheEgaGeometry) {
  TempFolder folder;
  folder.addDemoFiles();
  const struct {
    const char* profile;
    std::string screen;
  } cases[] = {
      {"cga", kRefusalIntro + "Your CGA adaptor is not capable of the EGA graphics resolutions."},
      {"mda", kRefusalIntro + "Your adaptor is not capable of these graphics modes."},
      {"mcga", kRefusalIntro + "Your adaptor is not capable of these graphics modes."},
      {"ega-sw6", kRefusalIntro + "Your adaptor is not capable of these graphics modes."},
  };
  for (const auto& c : cases) {
    const DemoOutcome outcome = runDemo(c.profile, folder);
    EXPECT_TRUE(outcome.ended) << c.profile;
    EXPECT_EQ(outcome.status, 0) << c.profile;
    EXPECT_EQ(outcome.finalScreen, c.screen) << c.profile;
  }
}

TEST(StartUp, HerculesWithoutItsDriverWaitsForAKeyAndEnds) {
  // The folder stays empty on purpose: the screen shows the driver's message and no complaint
  // about a data file, so the driver must be looked for first.
  TempFolder folder;
  const std::string message =
      "You must run QBHERC.COM before running this program.\nPress any key to end.";
  // With no key to read, the run is cut off at its frame limit. An outcome that has not ended is
  // therefore the proof that the program was waiting.
  const DemoOutcome waiting = runDemo("hercules-nodriver", folder, {.keys = "", .maxFrames = 200});
  EXPECT_FALSE(waiting.ended);
  EXPECT_EQ(waiting.finalScreen, message);

  const DemoOutcome ended = runDemo("hercules-nodriver", folder, {.keys = " "});
  EXPECT_TRUE(ended.ended);
  EXPECT_EQ(ended.finalScreen, message);
}

TEST(StartUp, HerculesWithItsDriverAnnouncesItsDemonstrationThenEnds) {
  TempFolder folder;
  folder.addDemoFiles();
  const std::string announcement =
      kRefusalIntro + "An example of Morvalen Quistrel's Hercules abilities follows.";
  const DemoOutcome waiting = runDemo("hercules", folder, {.keys = "", .maxFrames = 200});
  EXPECT_FALSE(waiting.ended);
  EXPECT_EQ(waiting.finalScreen, announcement);

  // One key for the announcement, then one for each screen of the
  // Hercules demonstration; the program ends after it.
  const DemoOutcome ended =
      runDemo("hercules", folder, {.keys = std::string(8, ' '), .maxFrames = 70 * 120});
  EXPECT_TRUE(ended.ended);
  EXPECT_EQ(ended.status, 0) << ended.message;
  // Asks whether the text was on the screen at some time in the run, since the demonstration's own
  // screens come after the announcement.
  EXPECT_TRUE(ended.saw(announcement));
}

TEST(StartUp, NamesTheFirstMissingDataFile) {
  const std::string tail =
      " in the current directory.\n"
      "Please re-install the Morvalen Quistrel Demo and then restart MQDEMO.EXE";
  {
    TempFolder empty;
    const DemoOutcome outcome = runDemo("vga", empty);
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.finalScreen, "MQDEMO cannot find the file HELV12.GFN" + tail);
  }
  TempFolder folder;
  folder.addDemoFiles();
  // The first missing file is the first in the program's own checking order, not in the alphabet:
  // FONTS2.PCX and MOUNTAIN.PCX are missing as well, yet SHADE.PCX is the one named.
  for (const char* name : {"SHADE.PCX", "FONTS2.PCX", "MOUNTAIN.PCX"}) folder.remove(name);
  const DemoOutcome outcome = runDemo("vga", folder);
  EXPECT_EQ(outcome.finalScreen, "MQDEMO cannot find the file SHADE.PCX" + tail);
}

// JudgeAdapter keeps the detected code in AdapterCode and brings slot 31 down to the EGA one: 8
// becomes 5 and 7 becomes 1, while 5 and 1 stay. The warning belongs to codes 1 and 7.
TEST(JudgeAdapter, KeepsTheEgaGeometryAndWarnsOfAMonochromeDisplay) {
  const std::string warning =
      "Your adaptor is a monochrome adaptor.  This demo was created for color\n"
      "monitors and the colors may not appear properly on your adaptor.";
  const struct {
    int16_t code, codeAfter;
    bool warns;
  } cases[] = {{5, 5, false}, {8, 5, false}, {1, 1, true}, {7, 1, true}};
  for (const auto& c : cases) {
    pc::Machine machine{pc::Profile::named("vga")};
    pc::Run run{machine};
    pc::RunScope scope{run};
    // The code is put in by hand, so the machine's own profile plays no part in the choice and can
    // be the same for every case.
    VideoData[31] = c.code;
    JudgeAdapter(demoState());
    EXPECT_EQ(demoState().AdapterCode, c.code);
    EXPECT_EQ(VideoData[31], c.codeAfter);
    EXPECT_EQ(machine.textScreen(), c.warns ? warning : "") << c.code;
  }
}

TEST(StartUp, GoesOnToTheTitleScreenOnAMonochromeDisplay) {
  TempFolder folder;
  folder.addDemoFiles();
  const struct {
    const char* profile;
    int16_t adapterCode;
  } cases[] = {{"ega-mono", 1}, {"vga-mono", 7}};
  for (const auto& c : cases) {
    DemoRun demo{pc::Profile::named(c.profile), folder.path()};
    const DemoOutcome outcome = demo.run({.keys = kEsc});
    EXPECT_TRUE(outcome.ended) << c.profile;
    EXPECT_EQ(outcome.status, 0) << c.profile << " " << outcome.message;
    // The run is over, but its state lives on in demo; a scope has to be open again before
    // demoState() and VideoData can be read.
    pc::RunScope scope{demo.state};
    EXPECT_EQ(demoState().FirstShow, 0) << c.profile;  // the title screen was shown
    EXPECT_EQ(demoState().AdapterCode, c.adapterCode) << c.profile;
    // JudgeAdapter leaves 1 here for both displays, as tested above. By the title screen the slot
    // holds 5, and AdapterCode is what still tells the display apart.
    EXPECT_EQ(VideoData[31], 5) << c.profile;
    EXPECT_EQ(VideoData[77], 0x0700) << c.profile;  // the monochrome scheme
  }
}

// The share of the pixels in a rectangle of the frame that are not black.
double litShare(const pc::Frame& frame, int left, int top, int right, int bottom) {
  // The right and bottom edges are not counted: 0, 250, 640, 350 covers 640 * 100 = 64000 pixels.
  // The rectangle must lie inside the frame, as nothing checks it, and must not be empty, as its
  // area is the divisor.
  int lit = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      // Three bytes a pixel, row after row: in a frame 640 wide, x = 2, y = 1 starts at byte (640
      // + 2) * 3 = 1926.
      const uint8_t* p = &frame.rgb[(static_cast<size_t>(y) * frame.width + x) * 3];
      if (p[0] != 0 || p[1] != 0 || p[2] != 0) ++lit;
    }
  }
  return static_cast<double>(lit) / ((right - left) * (bottom - top));
}

// The lit share of a rectangle of the picture the machine shows now.
double litShareShown(pc::Machine& m, int left, int top, int right, int bottom) {
  pc::Frame frame;
  m.render(frame);
  return litShare(frame, left, top, right, bottom);
}

// Runs the demonstration under the host until the host stops it.
void runUntilTheHostStops(DemoRun& demo, TourHost& host) {
  demo.machine.setHost(&host);
  pc::RunScope scope{demo.state};
  // The expected way out is the HostStop thrown by one of the host's callbacks. If the program
  // ends by itself or throws something else, the check fails but control still reaches the line
  // below.
  EXPECT_THROW(DemoMain(), pc::HostStop);
  // The callers declare the host after the DemoRun, so it is destroyed first; the machine must not
  // keep a pointer to it.
  demo.machine.setHost(nullptr);
}

// The title's lower band (the shaded picture under the buttons) and the
// "File" menu pulled down over the logo show on a monochrome display.
TEST(StartUp, TheTitleAndAMenuShowOnAMonochromeDisplay) {
  TempFolder folder;
  folder.addDemoFiles();
  for (const char* profile : {"ega-mono", "vga-mono"}) {
    SCOPED_TRACE(profile);
    DemoRun demo{pc::Profile::named(profile), folder.path(), "/NODELAY"};
    TourHost host;
    // Both shares start at 0, so a callback that was not reached fails the checks at the end.
    double title = 0;
    double menu = 0;
    // Measures and lets the run go on. Times are in frames, 70 to the second, so this is three
    // seconds in, one second before the key that leaves the title.
    host.at(70 * 3, [&](pc::Machine& m) { title = litShareShown(m, 0, 250, 640, 350); });
    // Tour 2: a key skips the sweeps, another the rubber band; then Alt+F
    // on the logo's menu bar.
    host.typeAt(70 * 4, '2');
    host.typeAt(70 * 5, ' ');
    host.typeAt(70 * 6, ' ');
    host.altKeyAt(70 * 9, pc::Key::F);
    host.at(70 * 10, [&](pc::Machine& m) {
      menu = litShareShown(m, 16, 16, 170, 225);
      // Thrown from inside the program's own frame, this unwinds DemoMain and ends the run.
      throw pc::HostStop{};
    });
    runUntilTheHostStops(demo, host);
    EXPECT_GT(title, 0.5);
    EXPECT_GT(menu, 0.5);
  }
}

// After tour 1 has restored its palette, the title shows again on a
// monochrome display.
TEST(StartUp, TheTitleShowsAgainAfterThePcxTourOnAMonochromeDisplay) {
  TempFolder folder;
  folder.addDemoFiles();
  for (const char* profile : {"ega-mono", "vga-mono"}) {
    SCOPED_TRACE(profile);
    DemoRun demo{pc::Profile::named(profile), folder.path(), "/NODELAY"};
    TourHost host;
    double title = 0;
    host.typeAt(70 * 3, '1');
    // The blanks carry the tour on through its waits. The last comes at second 34, which leaves
    // eleven seconds for the title to be back before it is measured.
    for (int second : {10, 17, 34}) host.typeAt(70 * second, ' ');
    host.at(70 * 45, [&](pc::Machine& m) {
      title = litShareShown(m, 0, 250, 640, 350);
      throw pc::HostStop{};
    });
    runUntilTheHostStops(demo, host);
    EXPECT_GT(title, 0.5);
  }
}

// One command line and what start-up should make of it. useDelays is a BASIC truth value, -1 for
// on and 0 for off; colourScheme picks which of two sets slots 74 to 80 must hold.
struct SettledStartUp {
  const char* profile;
  std::string tail;
  int16_t adapterCode, useDelays;
  bool colourScheme;
};

// The two options are matched differently. /NODELAY must be the whole tail, apart from a leading
// blank, while /B counts wherever it stands, even inside x/bx.
TEST(StartUp, SettlesOnTheEgaModeWithTheOptionsOfTheCommandLine) {
  TempFolder folder;
  folder.addDemoFiles();
  const SettledStartUp cases[] = {
      {"vga", "", 8, -1, true},
      {"ega", "", 5, -1, true},
      {"vga", " /nodelay", 8, 0, true},  // upper-cased first
      {"vga", " /NODELAY", 8, 0, true},
      {"vga", " /nodelay /b", 8, -1, false},  // /NODELAY is not the whole tail
      {"vga", " /B", 8, -1, false},
      {"vga+hercules", " x/bx", 8, -1, false},
  };
  for (const SettledStartUp& c : cases) {
    const std::string label = std::string(c.profile) + " \"" + c.tail + "\"";
    DemoRun demo{pc::Profile::named(c.profile), folder.path(), c.tail};
    const DemoOutcome outcome = demo.run({.keys = kEsc});
    EXPECT_TRUE(outcome.ended) << label;
    pc::RunScope scope{demo.state};
    const DemoState& s = demoState();
    EXPECT_EQ(s.AdapterCode, c.adapterCode) << label;
    EXPECT_EQ(s.UseDelays, c.useDelays) << label;
    EXPECT_EQ(s.FirstShow, 0) << label;
    EXPECT_EQ(VideoData[31], 5) << label;
    EXPECT_EQ(VideoData[43], 640) << label;
    EXPECT_EQ(VideoData[44], 350) << label;
    EXPECT_EQ(VideoData[49], 729) << label;
    EXPECT_EQ(VideoData[71], 14) << label;
    EXPECT_EQ(VideoData[72], -22272) << label;
    EXPECT_EQ(VideoData[73], -1) << label;
    const int16_t colour[] = {0x0F00, 0x0F01, 0x0F00, 0x0F07, 0x010F, 0x0400, 0x010E};
    const int16_t mono[] = {0x0700, 0x0700, 0x0700, 0x0700, 0x000F, 0x0500, 0x0007};
    // Entry i belongs to slot 74 + i, so i = 3 is slot 77: 0x0F07 in colour and 0x0700 in
    // monochrome, the value that the monochrome start-up test looks for.
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(VideoData[74 + i], c.colourScheme ? colour[i] : mono[i])
          << label << " slot " << 74 + i;
    }
  }
}

TEST(StartUp, MakesTheButtonsAndKnowsANoMouseMachine) {
  TempFolder folder;
  folder.addDemoFiles();
  DemoRun demo{pc::Profile::named("vga").withMouse(false), folder.path()};
  EXPECT_TRUE(demo.run({.keys = kEsc}).ended);
  pc::RunScope scope{demo.state};
  const DemoState& s = demoState();
  // The same slot holds -1 in the test above, where the machines have their mouse.
  EXPECT_EQ(VideoData[73], 0);
  const ButtonLabelTable labels = {"", "1", "2", "3", "ESC=Quit"};
  EXPECT_EQ(s.ButtonLabels, labels);
  // Buttons count from 1, so entry 0 of both arrays, like the empty first label, only fills the
  // place.
  const int16_t x[] = {0, 180, 180, 180, 540};
  const int16_t y[] = {0, 215, 265, 315, 315};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(s.Buttons[k][kButtonX], x[k]);
    EXPECT_EQ(s.Buttons[k][kButtonY], y[k]);
    EXPECT_EQ(s.Buttons[k][kButtonRaised], -1);
  }
  EXPECT_EQ(s.MenuText.rowUpper(), 15);
  EXPECT_EQ(s.MenuText.menuUpper(), 8);
  EXPECT_EQ(s.MenuState.rowUpper(), 15);
  EXPECT_EQ(s.MenuState.menuUpper(), 8);
}

// Stand-in tours that note how the main loop called them.
std::vector<std::string> toursRun;

void notePcxTour(int16_t& useDelays) { toursRun.push_back("1 " + std::to_string(useDelays)); }
void notePrimitivesTour(int16_t& useDelays, mq::ui::MenuTextTable& text,
                        mq::ui::MenuStateTable& state) {
  // Notes the upper row bound of one table and the upper menu bound of the other, so "2 0 15 8"
  // shows that both tables arrived with their start-up sizes.
  toursRun.push_back("2 " + std::to_string(useDelays) + " " + std::to_string(text.rowUpper()) +
                     " " + std::to_string(state.menuUpper()));
}
void noteBenchmarkTour(int16_t& useDelays, int16_t& adapterCode) {
  toursRun.push_back("3 " + std::to_string(useDelays) + " " + std::to_string(adapterCode));
}
// A tour left by a click whose button is still down when it returns.
void noteTourLeftWithTheButtonDown(int16_t& useDelays) {
  notePcxTour(useDelays);
  // Comes after the note, as the tour's last act, so the main loop takes over with the button
  // already down.
  pc::machine().mouse().setButton(0, true);
}

TEST(MainLoop, RunsTheChosenTourAndIgnoresOtherKeys) {
  TempFolder folder;
  folder.addDemoFiles();
  DemoRun demo{pc::Profile::named("vga"), folder.path(), " /nodelay"};
  {
    pc::RunScope scope{demo.state};
    // Replaced before the run starts; the entries stand in the order of the keys 1, 2 and 3.
    demoState().Tours = {notePcxTour, notePrimitivesTour, noteBenchmarkTour};
  }
  toursRun.clear();
  // "4", "a" and a blank choose nothing; letters are not folded.
  const DemoOutcome outcome = demo.run({.keys = "4a2 31" + kEsc, .maxFrames = 70 * 60});
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.status, 0);
  // The order follows the keys 2, 3 and 1, not the numbers of the tours. The 0 is UseDelays,
  // turned off by the command line, and the 8 is the VGA adapter code.
  EXPECT_EQ(toursRun, (std::vector<std::string>{"2 0 15 8", "3 0 8", "1 0"}));
}

TEST(MainLoop, AReleaseOverAButtonChoosesItAndOneElsewhereNothing) {
  TempFolder folder;
  folder.addDemoFiles();
  DemoRun demo{pc::Profile::named("vga"), folder.path(), "/NODELAY"};
  {
    pc::RunScope scope{demo.state};
    demoState().Tours = {notePcxTour, notePrimitivesTour, noteBenchmarkTour};
  }
  toursRun.clear();
  // Buttons 2 and 3 stand at (180, 265) and (180, 315). Pressed over 2,
  // let go over 3: tour 3. Then pressed over 2 and let go beside it: nothing.
  const DemoScript script{.keys = kEsc,
                          .mouse = {{300, 185, 270, true},
                                    {320, 185, 320, true},
                                    {340, 185, 320, false},
                                    {600, 185, 270, true},
                                    {620, 400, 100, true},
                                    {640, 400, 100, false}},
                          .framesBetweenKeys = 900,
                          .maxFrames = 1200};
  const DemoOutcome outcome = demo.run(script);
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.status, 0) << outcome.message;
  // The place of the release decides: at frame 340 the pointer is at (185, 320), on button 3,
  // though the press was on button 2. ESC is held back 900 frames so that it comes after the last
  // release at frame 640.
  EXPECT_EQ(toursRun, (std::vector<std::string>{"3 0 8"}));
}

// The button still down from the click that ended a tour neither runs the
// tour again nor chooses anything when it is let go beside the buttons.
TEST(MainLoop, AButtonHeldOverTheEndOfATourChoosesNothing) {
  TempFolder folder;
  folder.addDemoFiles();
  DemoRun demo{pc::Profile::named("vga"), folder.path(), "/NODELAY"};
  {
    pc::RunScope scope{demo.state};
    demoState().Tours = {noteTourLeftWithTheButtonDown, notePrimitivesTour, noteBenchmarkTour};
  }
  toursRun.clear();
  // The first event moves the pointer clear of the buttons before the tour is chosen. The release
  // at frame 500 falls between the two keys, so the main loop sees it before ESC ends the program.
  const DemoScript script{.keys = "1" + kEsc,
                          .mouse = {{10, 400, 100, false}, {500, 400, 100, false}},
                          .framesBetweenKeys = 300,
                          .maxFrames = 900};
  const DemoOutcome outcome = demo.run(script);
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.status, 0) << outcome.message;
  // One entry means one call: a second "1 0" would show that the held button had started the tour
  // again.
  EXPECT_EQ(toursRun, (std::vector<std::string>{"1 0"}));
}

}  // namespace
