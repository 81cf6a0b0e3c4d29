// Fuzzing the headless runner's input script reader: any bytes give either
// commands or line-numbered errors, never a crash, and every error names a
// line of the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const mq::host::Script script = mq::host::parseScript(text);
  int lines = 1;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  for (const mq::host::ScriptError& error : script.errors) {
    if (error.line < 1 || error.line > lines || error.message.empty()) std::abort();
  }
  return 0;
}
