// The command line of every executable: one option parser, and one front
// door that answers --help and --version, reports every error as
// "PROGRAM: message" and turns it into the exit status (2 for bad usage,
// with "Try 'PROGRAM --help'.", 1 for a failure). Depends on the standard
// library only.
//
//   int main(int argc, char** argv) {
//     std::string png;
//     bool dither = false;
//     int size = 12;
//     mq::host::OptionParser options;
//     options.text("--png", png).flag("--dither", dither).number("--size", 4, 32, size);
//     return mq::host::runCommand({"mqpcx", projectVersion(), kUsage}, options, argc, argv,
//                                 [&](const std::vector<std::string>& args) {
//                                   if (args.size() != 1) throw mq::host::UsageError("one file");
//                                   return show(args[0], png);  // throws runtime_error: status 1
//                                 });
//   }
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace mq::host {

// The project's version ("0.1.0"), which every executable's --version prints.
std::string projectVersion();

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// A bad command line; the message says what is wrong ("unknown option --x").
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class OptionParser {
 public:
  // Where the arguments that are not options may stand: anywhere among the
  // options, or only after them (the first one ends the options, as a
  // program's DOS command tail does).
  enum class Arguments { Anywhere, AfterOptions };

  explicit OptionParser(Arguments arguments = Arguments::Anywhere) : arguments_(arguments) {}

  // Each option is "--name"; its value is the next argument or follows "="
  // ("--size=12"). --help (also -h) and --version are always known.
  OptionParser& flag(const std::string& name, bool& into);
  OptionParser& text(const std::string& name, std::string& into);
  // A whole number from low to high.
  OptionParser& number(const std::string& name, int low, int high, int& into);
  // Any other value: take() checks and stores it, throwing UsageError.
  OptionParser& value(const std::string& name, std::function<void(const std::string&)> take);

  struct Result {
    std::vector<std::string> arguments;  // everything that is not an option
    bool help = false;
    bool version = false;
  };
  // Throws UsageError. "--" ends the options; "-" alone is an argument.
  Result parse(const std::vector<std::string>& args);

  // Whether the last parse met the option.
  bool given(const std::string& name) const { return given_.contains(name); }

 private:
  struct Option {
    std::string name;
    bool takesValue = false;
    std::function<void(const std::string&)> take;
  };
  const Option* find(const std::string& name) const;

  Arguments arguments_;
  std::vector<Option> options_;
  std::set<std::string> given_;
};

struct CommandInfo {
  std::string name;     // as in its messages: "mqpcx"
  std::string version;  // printed by --version after the name
  std::string usage;    // the whole text of --help
};

// Runs a command-line body with every error caught: UsageError gives status
// 2 with the hint to --help, any other exception status 1, each message
// prefixed with the program's name. Returns the body's status otherwise.
int guardMain(const std::string& name, const std::function<int()>& body);

// Parses the command line (the arguments after argv[0]) with the options,
// answers --help and --version, and runs the body on the other arguments,
// all inside guardMain.
int runCommand(const CommandInfo& info, OptionParser& options, int argc, char** argv,
               const std::function<int(const std::vector<std::string>&)>& body);

// A whole decimal number and nothing else; none otherwise.
std::optional<int> parseWholeNumber(const std::string& text);

// The arguments after argv[0].
std::vector<std::string> argumentsOf(int argc, char** argv);

}  // namespace mq::host
