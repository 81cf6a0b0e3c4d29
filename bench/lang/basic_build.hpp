// What the BASIC benchmarks share: the thread's processor time, and a
// program built for the "at" profile or the benchmark stopped with the
// compiler's message.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "lang/interpreter.hpp"

namespace mq::bench {

// On a shared machine the other processes' load does not count.
inline double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The program calls into the registry's entries, so the registry outlives
// every program built here.
inline const lang::Registry& standardRegistry() {
  static const lang::Registry registry = lang::Registry::standard();
  return registry;
}

inline lang::Program buildOrAbort(const char* name, const std::string& source) {
  lang::Program program;
  const auto none = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
  if (auto error = lang::build(name, source, none, standardRegistry(),
                               pc::SpeedProfile::named("at"), program)) {
    std::fprintf(stderr, "%s", error->text().c_str());
    std::abort();
  }
  return program;
}

}  // namespace mq::bench
