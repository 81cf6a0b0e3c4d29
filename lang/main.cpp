// mqbasic: runs a BASIC program from its source file on the emulated PC, in
// a window or headless, through the shared program runner.
//
//   mqbasic [front-end options] PROGRAM.BAS [command tail]
//
// The program is read and compiled before anything runs, so a syntax error
// is reported with its place and the machine never starts.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/command_line.hpp"
#include "host/options.hpp"
#include "host/program_runner.hpp"
#include "lang/interpreter.hpp"

namespace {

constexpr const char* kName = "mqbasic";
constexpr const char* kSummary = "Runs a BASIC program from its source file on the emulated PC.";
constexpr int kExitBadUsage = 2;
constexpr int kExitFailure = 1;

// A source file's text, or nullopt with the system's reason in `why`.
std::optional<std::string> readFile(const std::filesystem::path& path, std::string* why = nullptr) {
  std::ifstream stream(path, std::ios::binary);
  std::error_code ec;
  const bool folder = std::filesystem::is_directory(path, ec);
  if (!stream || folder) {
    if (why) *why = std::strerror(folder ? EISDIR : errno);
    return std::nullopt;
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::string joined(const std::vector<std::string>& words, size_t from) {
  std::string tail;
  for (size_t i = from; i < words.size(); ++i) tail += " " + words[i];
  return tail;
}

std::string help() {
  std::string text = mq::host::usage(kName, kSummary);
  const size_t firstLine = text.find('\n');
  return "Usage: " + std::string(kName) + " [OPTIONS] [--] PROGRAM.BAS [COMMAND TAIL...]" +
         text.substr(firstLine);
}

int fail(const std::string& message, int status) {
  std::cerr << kName << ": " << message << "\n";
  if (status == kExitBadUsage) std::cerr << "Try '" << kName << " --help'.\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  mq::host::Options options;
  try {
    options = mq::host::parseOptions(args);
  } catch (const mq::host::OptionError& e) {
    return fail(e.what(), kExitBadUsage);
  }
  if (options.help) {
    std::cout << help();
    return 0;
  }
  if (options.version) {
    std::cout << kName << " " << mq::host::projectVersion() << "\n";
    return 0;
  }
  // The program is the first word of what the options leave: the one
  // suffix of the arguments whose words make the command tail.
  size_t program = args.size();
  for (size_t k = 0; k < args.size(); ++k) {
    if (joined(args, k) == options.commandTail) {
      program = k;
      break;
    }
  }
  if (options.commandTail.empty() || program >= args.size()) {
    return fail("no program named: give the BASIC source file after the options", kExitBadUsage);
  }
  const std::filesystem::path path = args[program];
  std::string why;
  const std::optional<std::string> text = readFile(path, &why);
  if (!text) return fail("cannot read the program " + path.string() + ": " + why, kExitFailure);

  const std::filesystem::path folder = path.parent_path();
  const mq::lang::FileLoader loader = [&](const std::string& name) {
    std::string hostName = name;
    for (char& c : hostName)
      if (c == '\\') c = '/';
    if (auto found = readFile(folder / hostName)) return found;
    return readFile(hostName);
  };
  const mq::lang::Registry registry = mq::lang::Registry::standard();
  mq::lang::Program compiled;
  if (auto error = mq::lang::build(path.filename().string(), *text, loader, registry, options.speed,
                                   compiled)) {
    std::cerr << error->text();
    return kExitFailure;
  }

  // The runner sees the options and the command tail without the program.
  std::vector<std::string> rest(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(program));
  if (program + 1 < args.size() && (rest.empty() || rest.back() != "--")) rest.push_back("--");
  rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(program) + 1, args.end());
  std::vector<char*> runnerArgv{argv[0]};
  std::vector<std::string> storage = rest;
  for (std::string& s : storage) runnerArgv.push_back(s.data());
  runnerArgv.push_back(nullptr);
  return mq::host::runProgram(static_cast<int>(storage.size() + 1), runnerArgv.data(),
                              {kName, mq::host::projectVersion(), kSummary},
                              [&] { mq::lang::runCompiled(compiled); });
}
