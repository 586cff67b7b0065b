// Reads a bitmap file through the platform and decodes it.
#include "logoloft/conversion/LoadBitmapFile.h"

#include <cstdint>
#include <vector>

#include "platform/bitmap/BmpBytes.h"
#include "platform/bitmap/BmpDecoder.h"
#include "platform/bitmap/BmpHeader.h"
#include "platform/os/Files.h"

namespace logoloft {

bool LoadBitmapFile(const std::string& path, Bitmap& out) {
  // `out` is cleared first so that every false return below leaves it empty.
  out = Bitmap();
  std::vector<uint8_t> bytes;
  if (!os::ReadWholeFile(path.c_str(), bytes)) return false;
  BmpLayout layout;
  std::string why;
  if (!ReadBmpHeader(BmpBytes{bytes.data(), bytes.size()}, layout, why)) return false;
  // The header alone gives the sides, so an oversized file is refused before DecodeBmp touches any
  // pixel. The product is taken in 64 bits so it does not wrap, and 4096 x 4096 equals
  // kLogoMaxPixels and still passes.
  if (static_cast<uint64_t>(layout.width) * static_cast<uint64_t>(layout.height) > kLogoMaxPixels) {
    return false;
  }
  return DecodeBmp(bytes.data(), bytes.size(), out);
}

}  // namespace logoloft
