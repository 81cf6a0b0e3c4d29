// Shared by the font loaders' fuzz targets: a fresh machine whose DOS drive
// is a folder in memory holding the input as its one file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "basic/graphics.hpp"
#include "pc/memory_folder.hpp"
#include "pc/run.hpp"

namespace mq::fuzzing {

struct FontMachine {
  FontMachine(const char* name, const uint8_t* data, size_t size) {
    auto folder = std::make_shared<pc::MemoryFolder>();
    folder->addFile(name, std::string_view(reinterpret_cast<const char*>(data), size));
    machine.dos().setFolder(folder);
  }
  pc::Machine machine{pc::Profile::named("vga")};
  pc::Run run{machine};
  pc::RunScope scope{run};
};

}  // namespace mq::fuzzing
