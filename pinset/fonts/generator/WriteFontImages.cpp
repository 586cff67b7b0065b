// Writes the four font images as font<resource number>.bin into the folder given, for the
// resource script of Pinset.exe. Built and run on the build machine during the Windows build.
#include <cstdio>
#include <string>
#include <vector>

#include "pinset/fonts/FontImages.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write-font-images FOLDER\n");
    return 2;
  }
  for (const pinset::FontImageInfo& info : pinset::FontImages()) {
    const std::string path = std::string(argv[1]) + "/font" + std::to_string(info.resourceId) + ".bin";
    const std::vector<uint8_t> image = pinset::BuildFontImage(info);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file && std::fwrite(image.data(), 1, image.size(), file) == image.size();
    if (file && std::fclose(file) != 0) return 1;
    if (!written) {
      std::fprintf(stderr, "write-font-images: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
