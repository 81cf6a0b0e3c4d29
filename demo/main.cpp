// mqdemo: the toolkit's demonstration on the emulated PC, in a window or
// headless, through the shared program runner.
//
// Installed, the demonstration's data files lie in share/mq/mqdemo beside
// the bin folder; without --dir, and where the working directory lacks
// them, that folder is the program's DOS directory.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "demo/mqdemo.hpp"
#include "host/command_line.hpp"
#include "host/program_runner.hpp"

namespace {

namespace fs = std::filesystem;

bool holdsDemoFiles(const fs::path& folder) {
  std::error_code error;
  for (const char* name : mq::demo::kDemoFiles) {
    if (!fs::is_regular_file(folder / name, error)) return false;
  }
  return true;
}

// The options end at the first argument that is not one, or after "--".
bool namesADir(const std::vector<std::string>& args) {
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--") return false;
    if (args[i].rfind("-", 0) != 0) return false;
    if (args[i] == "--dir" || args[i].starts_with("--dir=")) return true;
  }
  return false;
}

fs::path installedDataFolder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return executable.parent_path().parent_path() / "share" / "mq" / "mqdemo";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  const fs::path installed = installedDataFolder();
  std::error_code error;
  if (!namesADir(args) && !holdsDemoFiles(fs::current_path(error)) && !installed.empty() &&
      holdsDemoFiles(installed)) {
    args.insert(args.begin() + 1, {"--dir", installed.string()});
  }
  std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  return mq::host::runProgram(static_cast<int>(args.size()), pointers.data(),
                              {"mqdemo",
                               mq::host::projectVersion(),
                               "The graphics toolkit's demonstration program.",
                               {mq::demo::kDemoFiles.begin(), mq::demo::kDemoFiles.end()}},
                              [] { mq::demo::DemoMain(); });
}
