// The outline font the demonstration's fonts are built from, for the tests
// that rebuild them; they are skipped where it is not installed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

namespace mq::fontc::testing {

inline const std::filesystem::path kLiberationSans =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

class WithLiberationSans : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kLiberationSans))
      GTEST_SKIP() << "Liberation Sans is not installed";
  }
};

}  // namespace mq::fontc::testing
