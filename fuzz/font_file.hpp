// Shared by the font loaders' fuzz targets: the input written as a file in
// a folder of this process's own (removed at the end), and a fresh machine
// in SCREEN 9 whose DOS current directory is that folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "basic/graphics.hpp"
#include "pc/run.hpp"
#include "tests/temp_folder.hpp"

namespace mq::fuzzing {

inline const std::filesystem::path& fontFolder() {
  static const mq::testing::TempFolder folder{"mq-fuzz-font-"};
  return folder.path();
}

struct FontMachine {
  FontMachine(const char* name, const uint8_t* data, size_t size) {
    std::ofstream(fontFolder() / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    machine.dos().setCurrentDirectory(fontFolder());
  }
  pc::Machine machine{pc::Profile::named("vga")};
  pc::Run run{machine};
  pc::RunScope scope{run};
};

}  // namespace mq::fuzzing
