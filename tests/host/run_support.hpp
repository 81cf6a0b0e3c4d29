// Running a program through the shared runner from a test: the command
// line, the captured standard output and error, and script files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/program_runner.hpp"
#include "tests/temp_folder.hpp"

namespace mq::host::testing {

struct RunResult {
  int status = 0;
  std::string out;
  std::string err;
};

inline RunResult runWith(std::vector<std::string> args, const std::function<void()>& program,
                         const ProgramInfo& info = {"testprog", "1.0", "A test."}) {
  args.insert(args.begin(), "testprog");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  RunResult result;
  result.status = runProgram(static_cast<int>(args.size()), argv.data(), info, program);
  result.out = ::testing::internal::GetCapturedStdout();
  result.err = ::testing::internal::GetCapturedStderr();
  return result;
}

// A fresh folder of its own for one test's files, removed at the end.
inline std::filesystem::path freshFolder(const std::string& name) {
  return mq::testing::folderForThisRun("mq_host_" + name + "_");
}

inline std::filesystem::path writeFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace mq::host::testing
