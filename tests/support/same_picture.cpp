// same_picture A.png B.png: exit 0 when both pictures have the same size and
// the same colour in every pixel (however each file was compressed), 1 when
// they differ, 2 when one cannot be read.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/pcx/png_io.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: same_picture A.png B.png\n");
    return 2;
  }
  try {
    const mq::tools::RgbImage a = mq::tools::readPng(argv[1]);
    const mq::tools::RgbImage b = mq::tools::readPng(argv[2]);
    if (a.width != b.width || a.height != b.height) {
      std::fprintf(stderr, "same_picture: %d x %d against %d x %d\n", a.width, a.height, b.width,
                   b.height);
      return 1;
    }
    size_t differing = 0;
    for (size_t i = 0; i < a.rgb.size(); i += 3) {
      differing +=
          a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2];
    }
    if (differing == 0) return 0;
    std::fprintf(stderr, "same_picture: %zu pixels differ\n", differing);
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "same_picture: %s\n", error.what());
    return 2;
  }
}
