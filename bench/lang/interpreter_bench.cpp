// mqbasic against yabasic on CPU-bound programs: a counting loop, a sieve,
// string building, a shell sort and recursive calls. Each iteration runs
// one program in both: ours compiled and run in this process on a machine
// without a host (headless, unpaced), the peer as its own process, whose
// CPU time the kernel reports at its end. The counters give both times and
// the speed-up (peer / ours); run with --benchmark_repetitions for their
// spread. Without yabasic installed only our side runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "lang/interpreter.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"

extern char** environ;

namespace {

struct Pair {
  const char* ours;
  const char* yabasic;
};

const Pair kLoop = {"FOR i = 1 TO 3000000: s = s + (i MOD 7) * 2: NEXT\nPRINT s\n",
                    "for i = 1 to 3000000 : s = s + mod(i, 7) * 2 : next i\nprint s\n"};

const Pair kSieve = {
    "n = 50000\nDIM f%(n)\nFOR r = 1 TO 10\n FOR i = 2 TO n: f%(i) = 1: NEXT i\n c = 0\n"
    " FOR i = 2 TO n\n  IF f%(i) THEN\n   c = c + 1\n   FOR j = i + i TO n STEP i: f%(j) = 0: NEXT "
    "j\n"
    "  END IF\n NEXT i\nNEXT r\nPRINT c\n",
    "n = 50000\ndim f(n)\nfor r = 1 to 10\n for i = 2 to n : f(i) = 1 : next i\n c = 0\n"
    " for i = 2 to n\n  if f(i) then\n   c = c + 1\n   for j = i + i to n step i : f(j) = 0 : next "
    "j\n"
    "  endif\n next i\nnext r\nprint c\n"};

const Pair kStrings = {
    "FOR r = 1 TO 60\n s$ = \"\"\n FOR i = 1 TO 10000: s$ = s$ + CHR$(65 + i MOD 26): NEXT i\n"
    " t$ = \"\": FOR i = 1 TO 2000: t$ = MID$(s$, i, 3) + t$: NEXT i\nNEXT r\nPRINT LEN(s$); "
    "LEN(t$)\n",
    "for r = 1 to 60\n s$ = \"\"\n for i = 1 to 10000 : s$ = s$ + chr$(65 + mod(i, 26)) : next i\n"
    " t$ = \"\" : for i = 1 to 2000 : t$ = mid$(s$, i, 3) + t$ : next i\nnext r\nprint len(s$), "
    "len(t$)\n"};

const Pair kSort = {
    "n = 20000\nDIM a(n)\nx = 12345\nFOR i = 1 TO n: x = (x * 1103 + 12345) MOD 65536: a(i) = x: "
    "NEXT i\n"
    "gap = INT(n / 2)\nWHILE gap > 0\n FOR i = gap + 1 TO n\n  t = a(i): j = i\n  DO WHILE j > "
    "gap\n"
    "   IF a(j - gap) <= t THEN EXIT DO\n   a(j) = a(j - gap): j = j - gap\n  LOOP\n  a(j) = t\n"
    " NEXT i\n gap = INT(gap / 2)\nWEND\nPRINT a(1); a(n)\n",
    "n = 20000\ndim a(n)\nx = 12345\nfor i = 1 to n : x = mod(x * 1103 + 12345, 65536) : a(i) = x "
    ": next i\n"
    "gap = int(n / 2)\nwhile gap > 0\n for i = gap + 1 to n\n  t = a(i) : j = i\n  while j > gap\n"
    "   if a(j - gap) <= t break\n   a(j) = a(j - gap) : j = j - gap\n  wend\n  a(j) = t\n"
    " next i\n gap = int(gap / 2)\nwend\nprint a(1), a(n)\n"};

const Pair kRecursion = {
    "DECLARE FUNCTION fib (n)\nPRINT fib(27)\nFUNCTION fib (n)\n"
    " IF n < 2 THEN fib = n ELSE fib = fib(n - 1) + fib(n - 2)\nEND FUNCTION\n",
    "sub fib(n)\n if n < 2 return n\n return fib(n - 1) + fib(n - 2)\nend sub\nprint fib(27)\n"};

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Compiles and runs a program on a fresh machine; its CPU seconds.
double runOurs(const char* source) {
  const double start = processSeconds();
  const mq::pc::SpeedProfile speed = mq::pc::SpeedProfile::named("at");
  mq::lang::Program program;
  const mq::lang::Registry registry = mq::lang::Registry::standard();
  const auto none = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
  if (auto error = mq::lang::build("BENCH.BAS", source, none, registry, speed, program)) {
    std::fprintf(stderr, "%s", error->text().c_str());
    std::abort();
  }
  mq::pc::Machine machine{mq::pc::Profile::named("vga"), speed};
  mq::pc::Run run{machine};
  mq::pc::RunScope scope{run};
  try {
    mq::lang::runCompiled(program);
  } catch (const mq::pc::ProgramExit& exit) {
    if (exit.status != 0) std::abort();
  }
  benchmark::DoNotOptimize(machine.textScreen());
  return processSeconds() - start;
}

const std::filesystem::path& yabasicPath() {
  static const std::filesystem::path path = [] {
    for (const char* candidate : {"/usr/bin/yabasic", "/usr/local/bin/yabasic"}) {
      if (access(candidate, X_OK) == 0) return std::filesystem::path(candidate);
    }
    return std::filesystem::path();
  }();
  return path;
}

// Runs yabasic on the program; the child's CPU seconds, or -1.
double runYabasic(const char* source) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "mq_bench_peer.yab";
  std::ofstream(file) << source;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string program = yabasicPath().string();
  const std::string script = file.string();
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(script.c_str()), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void BM_AgainstYabasic(benchmark::State& state, const Pair& pair) {
  const bool peer = !yabasicPath().empty();
  double ours = 0;
  double theirs = 0;
  for (auto _ : state) {
    const double mine = runOurs(pair.ours);
    ours += mine;
    if (peer) {
      const double other = runYabasic(pair.yabasic);
      if (other < 0) {
        state.SkipWithError("yabasic failed on the program");
        return;
      }
      theirs += other;
    }
    state.SetIterationTime(mine);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["mqbasic_s"] = ours / n;
  if (peer) {
    state.counters["yabasic_s"] = theirs / n;
    state.counters["speedup"] = theirs / ours;
  } else {
    state.SetLabel("yabasic not installed: ours alone");
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_AgainstYabasic, Loop, kLoop)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_AgainstYabasic, Sieve, kSieve)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_AgainstYabasic, Strings, kStrings)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_AgainstYabasic, ShellSort, kSort)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_AgainstYabasic, Recursion, kRecursion)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
