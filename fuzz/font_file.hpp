// Shared by the font loaders' fuzz targets: the input written as a file in
// a folder of this process's own, and a fresh machine in SCREEN 9 whose DOS
// current directory is that folder.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "basic/graphics.hpp"
#include "pc/run.hpp"

namespace mq::fuzzing {

inline const std::filesystem::path& fontFolder() {
  static const std::filesystem::path path = [] {
    auto p =
        std::filesystem::temp_directory_path() / ("mq-fuzz-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return path;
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
