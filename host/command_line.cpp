// The shared option parser and the front door of every executable.
#include "host/command_line.hpp"

#include <charconv>
#include <iostream>
#include <new>

#include "pc/program_exit.hpp"

namespace mq::host {
namespace {

bool isHelp(const std::string& name) { return name == "--help" || name == "-h"; }

}  // namespace

std::string projectVersion() { return MQ_PROJECT_VERSION; }

// Accepts what std::from_chars takes in base 10: a leading minus, but no plus sign and no blanks.
// "12x" stops at the x, so ptr falls short of end and the result is none; a number too big for int
// sets ec and is refused as well.
std::optional<int> parseWholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The parser holds a reference to the caller's variable, which must outlive parse(). A flag can
// only set it to true, so its starting value stands when the option is absent.
OptionParser& OptionParser::flag(const std::string& name, bool& into) {
  options_.push_back({name, false, [&into](const std::string&) { into = true; }});
  return *this;
}

OptionParser& OptionParser::text(const std::string& name, std::string& into) {
  return value(name, [&into](const std::string& v) { into = v; });
}

OptionParser& OptionParser::number(const std::string& name, int low, int high, int& into) {
  // name, low and high are copied because they are gone when take runs in parse(); into stays a
  // reference to the caller's variable, written only after the range check.
  return value(name, [name, low, high, &into](const std::string& v) {
    const std::optional<int> n = parseWholeNumber(v);
    if (!n || *n < low || *n > high) {
      throw UsageError(name + " " + v + ": expected a whole number from " + std::to_string(low) +
                       " to " + std::to_string(high));
    }
    into = *n;
  });
}

OptionParser& OptionParser::value(const std::string& name,
                                  std::function<void(const std::string&)> take) {
  options_.push_back({name, true, std::move(take)});
  return *this;
}

const OptionParser::Option* OptionParser::find(const std::string& name) const {
  for (const Option& o : options_) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

OptionParser::Result OptionParser::parse(const std::vector<std::string>& args) {
  Result result;
  // given() speaks of the latest parse alone, so names left from an earlier one must go first.
  given_.clear();
  size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      // Steps past the "--" itself, so that the copy after the loop starts with the argument
      // behind it.
      ++i;
      break;
    }
    if (arg.size() < 2 || arg[0] != '-') {
      // i stays on this argument, so the copy after the loop takes it and all that follow, even
      // those that begin with a dash.
      if (arguments_ == Arguments::AfterOptions) break;
      result.arguments.push_back(arg);
      continue;
    }
    std::string name = arg;
    std::optional<std::string> inlineValue;
    // Splits at the first equals sign only: "--dir=a=b" gives the name "--dir" and the value
    // "a=b". The value is cut out before resize() drops it from name.
    if (const size_t eq = name.find('='); eq != std::string::npos && name.starts_with("--")) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    const Option* option = find(name);
    const bool builtIn = isHelp(name) || name == "--version";
    if (option == nullptr && !builtIn) throw UsageError("unknown option " + name);
    // builtIn has to be tested first: for --help and --version option may be null. Past the check
    // above, an option that is not built in was found.
    if ((builtIn || !option->takesValue) && inlineValue) throw UsageError(name + " takes no value");
    given_.insert(name);
    if (isHelp(name)) {
      result.help = true;
    } else if (name == "--version") {
      result.version = true;
    } else if (!option->takesValue) {
      option->take({});
    } else if (inlineValue) {
      option->take(*inlineValue);
    } else if (i + 1 < args.size()) {
      // The next argument is the value whatever it looks like, even with a leading dash; ++i keeps
      // the loop from reading it again as an option.
      option->take(args[++i]);
    } else {
      throw UsageError(name + " needs a value");
    }
  }
  // If the loop ran to the end, i equals args.size() and this adds nothing; after a break it adds
  // the rest in order.
  result.arguments.insert(result.arguments.end(), args.begin() + static_cast<std::ptrdiff_t>(i),
                          args.end());
  return result;
}

// UsageError and bad_alloc are std::exceptions too, so their handlers must stand before the
// general one. The handlers after UsageError print and fall through to the common failure status.
int guardMain(const std::string& name, const std::function<int()>& body) {
  try {
    return body();
  } catch (const UsageError& e) {
    std::cerr << name << ": " << e.what() << "\nTry '" << name << " --help'.\n";
    return kExitUsage;
  } catch (const std::bad_alloc&) {
    std::cerr << name << ": out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << name << ": " << e.what() << "\n";
  } catch (const pc::ProgramExit& e) {
    std::cerr << name << ": the emulated machine stopped: " << e.message << "\n";
  } catch (...) {
    std::cerr << name << ": internal error\n";
  }
  return kExitFailure;
}

std::vector<std::string> argumentsOf(int argc, char** argv) {
  // With argc 0 the range below would begin past its end.
  if (argc < 1) return {};
  return {argv + 1, argv + argc};
}

int runCommand(const CommandInfo& info, OptionParser& options, int argc, char** argv,
               const std::function<int(const std::vector<std::string>&)>& body) {
  return guardMain(info.name, [&] {
    // Parsing happens inside guardMain so that a UsageError from any option gets the usage status.
    // The whole line is parsed before help is answered, so a bad option beside --help is still an
    // error.
    const OptionParser::Result parsed = options.parse(argumentsOf(argc, argv));
    if (parsed.help) {
      std::cout << info.usage;
      return 0;
    }
    if (parsed.version) {
      std::cout << info.name << " " << info.version << "\n";
      return 0;
    }
    return body(parsed.arguments);
  });
}

}  // namespace mq::host
