// menutry: a menu bar over a picture on the emulated PC, in a window or
// headless, to try the pull-down menu engine with keyboard and mouse.
#include "host/command_line.hpp"
#include "host/program_runner.hpp"
#include "tools/menutry/menutry.hpp"

int main(int argc, char** argv) {
  return mq::host::runProgram(
      argc, argv,
      {"menutry", mq::host::projectVersion(),
       "A menu bar over a picture: open the menus with Alt, a letter or the mouse; the chosen "
       "items are listed when it ends (Picture > Quit, or Esc at the bar)."},
      [] { mq::tools::menutry::Program(); });
}
