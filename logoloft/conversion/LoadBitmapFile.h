// Reads a bitmap file through the platform and decodes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bitmap/Bitmap.h"

namespace logoloft {

// The most pixels a logo may have, far below the loader's own limit. Logos are printed at most a
// few hundred dots wide (wider ones are shrunk to the line width), yet every preview redraw and
// every preparation decodes and classifies the whole bitmap again, holding two full copies. At 4
// bytes a pixel this keeps that near 128 MiB, which a 32-bit process can still find, while a
// 4096 x 4096 logo, a page scanned at 300 dpi or a 16-megapixel photo still loads.
constexpr uint64_t kLogoMaxPixels = 16ull << 20;

// Reads the whole file at `path` and decodes it as a .bmp. Returns false (and `out` empty) when the
// file cannot be read, is not a bitmap the loader takes, or has more than kLogoMaxPixels pixels;
// the size is checked before any pixel is decoded.
bool LoadBitmapFile(const std::string& path, Bitmap& out);

}  // namespace logoloft
