// Native routines reach BASIC through the registry: CALL and function calls
// are checked against their entries and get their arguments by value or,
// for by-reference parameters, the caller's variables themselves (a value
// there goes in a temporary).
#include <gtest/gtest.h>

#include "lang/code.hpp"
#include "lang/vm.hpp"
#include "lang_support.hpp"

namespace mq::lang {
namespace {

Registry withNatives() {
  Registry r = Registry::standard();
  // ADDINTO total&, n%: adds n to the caller's total.
  r.add({"ADDINTO",
         {{Type::Long, true, {}}, {Type::Integer, false, {}}},
         Type::None,
         [](NativeCall& call) {
           uint8_t* total = call.vm().at(call.address(0));
           store<int32_t>(total, load<int32_t>(total) + call.integer(1));
         }});
  r.add({"TWICE", {{Type::Single, false, {}}}, Type::Single, [](NativeCall& call) {
           call.setResult(call.number(0) * 2);
         }});
  r.add({"SHOUT$", {{Type::String, false, {}}}, Type::String, [](NativeCall& call) {
           call.setResult(call.text(0) + "!");
         }});
  return r;
}

TEST(Registry, CallsPassValuesAndTheCallersVariables) {
  const testing::Outcome r = testing::runBasic(
      "t& = 5\nCALL ADDINTO(t&, 3)\nADDINTO t&, 2 + 2\nADDINTO t& + 0, 1\n"
      "PRINT t&; TWICE(1.25); SHOUT$(\"hi\")",
      "wait 60", {}, withNatives());
  ASSERT_TRUE(r.built) << r.error;
  EXPECT_EQ(r.screen, " 12  2.5 hi!");
}

TEST(Registry, ChecksArgumentsAgainstTheEntry) {
  const Registry natives = withNatives();
  EXPECT_NE(testing::runBasic("ADDINTO \"1\", 2", "wait 1", {}, natives)
                .error.find("Parameter type mismatch"),
            std::string::npos);
  EXPECT_NE(testing::runBasic("t% = 0: ADDINTO t%, 2", "wait 1", {}, natives)
                .error.find("Parameter type mismatch"),
            std::string::npos);
  EXPECT_NE(testing::runBasic("t& = 0: ADDINTO t&", "wait 1", {}, natives)
                .error.find("Argument-count mismatch"),
            std::string::npos);
  EXPECT_NE(testing::runBasic("DECLARE SUB ADDINTO (a&)\nPRINT", "wait 1", {}, natives)
                .error.find("Argument-count mismatch"),
            std::string::npos);
  EXPECT_NE(testing::runBasic("SUB TWICE\nEND SUB", "wait 1", {}, natives)
                .error.find("Duplicate definition"),
            std::string::npos);
}

}  // namespace
}  // namespace mq::lang
