// mqbasic against yabasic and bwbasic on CPU-bound programs: a counting
// loop, a sieve, string building, a shell sort and recursive calls. Each
// iteration runs one program in each, one after the other: ours compiled
// and run in this process on a machine without a host (headless, unpaced),
// each peer as its own process, whose CPU time the kernel reports at its
// end. The counters give the times and the speed-ups (peer / ours); run
// with --benchmark_repetitions for their spread. A peer that is not
// installed is left out. bwbasic's functions cannot call themselves, so it
// sits out the recursive calls; its strings end at 5000 characters, which
// the string program stays within.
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
#include <utility>
#include <vector>

#include "bench/lang/basic_build.hpp"
#include "lang/interpreter.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"

extern char** environ;

namespace {

// One program in each dialect; bwbasic wants one statement a line and its
// FOR runs its body once even when the start is past the end.
struct Pair {
  const char* ours;
  const char* yabasic;
  const char* bwbasic;
};

const Pair kLoop = {"FOR i = 1 TO 3000000: s = s + (i MOD 7) * 2: NEXT\nPRINT s\n",
                    "for i = 1 to 3000000 : s = s + mod(i, 7) * 2 : next i\nprint s\n",
                    "FOR i = 1 TO 3000000\ns = s + (i MOD 7) * 2\nNEXT i\nPRINT s\n"};

const Pair kSieve = {
    "n = 50000\nDIM f%(n)\nFOR r = 1 TO 10\n FOR i = 2 TO n: f%(i) = 1: NEXT i\n c = 0\n"
    " FOR i = 2 TO n\n  IF f%(i) THEN\n   c = c + 1\n   FOR j = i + i TO n STEP i: f%(j) = 0: NEXT "
    "j\n"
    "  END IF\n NEXT i\nNEXT r\nPRINT c\n",
    "n = 50000\ndim f(n)\nfor r = 1 to 10\n for i = 2 to n : f(i) = 1 : next i\n c = 0\n"
    " for i = 2 to n\n  if f(i) then\n   c = c + 1\n   for j = i + i to n step i : f(j) = 0 : next "
    "j\n"
    "  endif\n next i\nnext r\nprint c\n",
    "n = 50000\nDIM f(n)\nFOR r = 1 TO 10\nFOR i = 2 TO n\nf(i) = 1\nNEXT i\nc = 0\n"
    "FOR i = 2 TO n\nIF f(i) THEN\nc = c + 1\nj = i + i\nWHILE j <= n\nf(j) = 0\nj = j + i\nWEND\n"
    "END IF\nNEXT i\nNEXT r\nPRINT c\n"};

const Pair kStrings = {
    "FOR r = 1 TO 150\n s$ = \"\"\n FOR i = 1 TO 4000: s$ = s$ + CHR$(65 + i MOD 26): NEXT i\n"
    " t$ = \"\": FOR i = 1 TO 1000: t$ = MID$(s$, i, 3) + t$: NEXT i\nNEXT r\nPRINT LEN(s$); "
    "LEN(t$)\n",
    "for r = 1 to 150\n s$ = \"\"\n for i = 1 to 4000 : s$ = s$ + chr$(65 + mod(i, 26)) : next i\n"
    " t$ = \"\" : for i = 1 to 1000 : t$ = mid$(s$, i, 3) + t$ : next i\nnext r\nprint len(s$), "
    "len(t$)\n",
    "FOR r = 1 TO 150\ns$ = \"\"\nFOR i = 1 TO 4000\ns$ = s$ + CHR$(65 + i MOD 26)\nNEXT i\n"
    "t$ = \"\"\nFOR i = 1 TO 1000\nt$ = MID$(s$, i, 3) + t$\nNEXT i\nNEXT r\nPRINT LEN(s$); "
    "LEN(t$)\n"};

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
    " next i\n gap = int(gap / 2)\nwend\nprint a(1), a(n)\n",
    "n = 20000\nDIM a(n)\nx = 12345\nFOR i = 1 TO n\nx = (x * 1103 + 12345) MOD 65536\na(i) = x\n"
    "NEXT i\ngap = INT(n / 2)\nWHILE gap > 0\nFOR i = gap + 1 TO n\nt = a(i)\nj = i\ngoing = 1\n"
    "WHILE going\nIF j <= gap THEN\ngoing = 0\nELSEIF a(j - gap) <= t THEN\ngoing = 0\nELSE\n"
    "a(j) = a(j - gap)\nj = j - gap\nEND IF\nWEND\na(j) = t\nNEXT i\ngap = INT(gap / 2)\nWEND\n"
    "PRINT a(1); a(n)\n"};

const Pair kRecursion = {
    "DECLARE FUNCTION fib (n)\nPRINT fib(27)\nFUNCTION fib (n)\n"
    " IF n < 2 THEN fib = n ELSE fib = fib(n - 1) + fib(n - 2)\nEND FUNCTION\n",
    "sub fib(n)\n if n < 2 return n\n return fib(n - 1) + fib(n - 2)\nend sub\nprint fib(27)\n",
    nullptr};

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Compiles and runs a program on a fresh machine; its CPU seconds.
double runOurs(const char* source) {
  const double start = processSeconds();
  const mq::pc::SpeedProfile speed = mq::pc::SpeedProfile::named("at");
  const mq::lang::Program program = mq::bench::buildOrAbort("BENCH.BAS", source);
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

std::filesystem::path installed(const char* name) {
  for (const char* folder : {"/usr/bin/", "/usr/local/bin/"}) {
    const std::string candidate = std::string(folder) + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// A peer interpreter: its program file and the arguments that run it and end.
struct Peer {
  const char* name;
  std::filesystem::path program;
  const char* extension;
  const char* ending;  // what the program text needs to end the interpreter
};

const Peer& yabasic() {
  static const Peer peer{"yabasic", installed("yabasic"), ".yab", ""};
  return peer;
}
const Peer& bwbasic() {
  static const Peer peer{"bwbasic", installed("bwbasic"), ".bas", "SYSTEM\n"};
  return peer;
}

// Runs a peer on the program, its input empty and its output discarded;
// the child's CPU seconds, or -1.
double runPeer(const Peer& peer, const char* source) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("mq_bench_peer_" + std::to_string(getpid()) + peer.extension);
  std::ofstream(file) << source << peer.ending;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string program = peer.program.string();
  const std::string script = file.string();
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(script.c_str()), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  const bool ended =
      wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::filesystem::remove(file);
  if (!ended) return -1;
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void BM_AgainstPeers(benchmark::State& state, const Pair& pair) {
  struct Side {
    const Peer& peer;
    const char* source;
    double seconds = 0;
  };
  std::vector<Side> peers;
  std::string missing;
  for (const auto& [peer, source] :
       {std::pair{&yabasic(), pair.yabasic}, {&bwbasic(), pair.bwbasic}}) {
    if (peer->program.empty())
      missing += std::string(missing.empty() ? "" : ", ") + peer->name + " not installed";
    else if (source)
      peers.push_back({*peer, source});
  }
  double ours = 0;
  for (auto _ : state) {
    const double mine = runOurs(pair.ours);
    ours += mine;
    for (Side& side : peers) {
      const double other = runPeer(side.peer, side.source);
      if (other < 0) {
        state.SkipWithError((std::string(side.peer.name) + " failed on the program").c_str());
        return;
      }
      side.seconds += other;
    }
    state.SetIterationTime(mine);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["mqbasic_s"] = ours / n;
  for (const Side& side : peers) {
    state.counters[std::string(side.peer.name) + "_s"] = side.seconds / n;
    state.counters[std::string("vs_") + side.peer.name] = side.seconds / ours;
  }
  if (!missing.empty()) state.SetLabel(missing);
}

}  // namespace

BENCHMARK_CAPTURE(BM_AgainstPeers, Loop, kLoop)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_AgainstPeers, Sieve, kSieve)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_AgainstPeers, Strings, kStrings)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_AgainstPeers, ShellSort, kSort)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_AgainstPeers, Recursion, kRecursion)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
