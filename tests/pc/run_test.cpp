/*
 * Checks that typed state is kept by the Run a RunScope makes current, that asking without one
 * throws, and that an unknown profile name is refused with a list.
 */
#include "pc/run.hpp"

#include <gtest/gtest.h>

namespace {

struct Counter {
  int value = 0;
};

TEST(Run, StateBelongsToOneRunAndNothingLeaksToTheNext) {
  mq::pc::Machine pc{mq::pc::Profile::named("vga")};
  {
    mq::pc::Run run{pc};
    mq::pc::RunScope scope{run};
    mq::pc::currentRun().state<Counter>().value = 7;
    EXPECT_EQ(mq::pc::currentRun().state<Counter>().value, 7);
  }
  // A new run on the same machine, so a leak through either would show 7.
  mq::pc::Run next{pc};
  mq::pc::RunScope scope{next};
  EXPECT_EQ(mq::pc::currentRun().state<Counter>().value, 0);
}

TEST(Run, NoCurrentRunIsAnError) { EXPECT_THROW(mq::pc::currentRun(), std::logic_error); }

TEST(Profile, UnknownNameListsTheValidOnes) {
  try {
    mq::pc::Profile::named("svga");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("vga+hercules"), std::string::npos);
  }
}

}  // namespace
