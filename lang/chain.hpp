// CHAIN and RUN: the next program is read through the emulated DOS,
// compiled and run in the same machine, with the files left open by CHAIN
// and the values of its COMMON variables, matched by position and type.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lang/code.hpp"

namespace mq::lang {

// One COMMON variable's value between two programs.
struct CommonValue {
  Type type = Type::Single;
  std::string bytes;  // a scalar's, or an array's elements
  std::string text;   // a variable-length string
  bool isArray = false;
  ArrayData shape;  // an array's bounds and its string elements
};

// Thrown by CHAIN and RUN through the program's run to the loop that runs
// programs: the program to run next (null: this one again) and what it gets.
struct ChainTo {
  std::shared_ptr<const Program> program;
  std::vector<CommonValue> common;
};

// Reads and compiles a program for CHAIN or RUN from the DOS current
// directory (".BAS" added to a name without extension); "File not found"
// and the other file errors as BASIC errors, a syntax error ends the run
// with its message.
std::shared_ptr<const Program> loadChained(const Program& current, const std::string& name);

std::vector<CommonValue> takeCommon(Vm& vm);
// "Type mismatch" when a value meets a slot of another type.
void giveCommon(Vm& vm, const std::vector<CommonValue>& values);

}  // namespace mq::lang
