// Pacing: sleep while emulated time is ahead of the wall clock, never race
// to catch up after a long stall.
#include "host/pacer.hpp"

#include <gtest/gtest.h>

namespace mq::host {
namespace {

constexpr uint64_t kMs = 1'000'000;

TEST(Pacer, SleepsWhileAheadAndForgetsALongStall) {
  Pacer pacer;
  EXPECT_EQ(pacer.delayNs(500 * kMs, 7000 * kMs), 0u);        // pairs emulated 500 ms with wall 7 s
  EXPECT_EQ(pacer.delayNs(514 * kMs, 7001 * kMs), 13 * kMs);  // 14 ms emulated in 1 ms of wall time
  EXPECT_EQ(pacer.delayNs(528 * kMs, 7028 * kMs), 0u);        // behind a little: no sleep
  EXPECT_EQ(pacer.delayNs(542 * kMs, 7030 * kMs), 12 * kMs);  // the pairing holds
  EXPECT_EQ(pacer.delayNs(556 * kMs, 9000 * kMs), 0u);        // a stall of 2 s
  EXPECT_EQ(pacer.delayNs(570 * kMs, 9001 * kMs), 13 * kMs);  // paired afresh
}

}  // namespace
}  // namespace mq::host
