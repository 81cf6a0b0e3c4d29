// Fuzzing mqbasic's stages before the run: any bytes as a program's source
// go through the reader (includes of itself and of missing files among
// them), the lexer, the parser and the compiler to either a program or an
// error with its place, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lang/interpreter.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // An include names the program itself or a small file of its own.
  const mq::lang::FileLoader loader = [&](const std::string& name) -> std::optional<std::string> {
    if (name == "SELF.BI") return text;
    if (name == "PART.BI") return std::string("CONST k = 2\nTYPE T\n a AS INTEGER\nEND TYPE\n");
    return std::nullopt;
  };
  static const mq::lang::Registry registry = mq::lang::Registry::standard();
  static const mq::pc::SpeedProfile speed = mq::pc::SpeedProfile::named("at");
  mq::lang::Program program;
  if (auto error = mq::lang::build("FUZZ.BAS", text, loader, registry, speed, program)) {
    if (error->message.empty() || error->line < 1) std::abort();
  }
  return 0;
}
