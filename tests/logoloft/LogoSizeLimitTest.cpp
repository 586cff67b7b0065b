// Logos larger than a logo can sensibly be are refused before their pixels are decoded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "logoloft/conversion/LoadBitmapFile.h"
#include "logoloft/conversion/LogoImage.h"
#include "platform/sim/SimFiles.h"

using namespace logoloft;

namespace {

// A 60-byte RLE8 bitmap of the given size: one white palette entry and an end-of-bitmap code, so
// that every pixel is white.
std::vector<uint8_t> BlankRle8(uint32_t width, uint32_t height) {
  std::vector<uint8_t> file = {
      'B', 'M', 60, 0, 0, 0, 0, 0, 0, 0, 58, 0, 0, 0,  // file header: 60 bytes, pixels at 58
      40, 0, 0, 0,                                     // info header
      0, 0, 0, 0, 0, 0, 0, 0,                          // width, height: set below
      1, 0, 8, 0, 1, 0, 0, 0,                          // one plane, 8 bits, RLE8
      2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              // 2 bytes of pixel data; resolution
      1, 0, 0, 0, 0, 0, 0, 0,                          // one palette entry
      255, 255, 255, 0,                                // white
      0, 1,                                            // end of bitmap
  };
  for (int k = 0; k < 4; ++k) {
    file[18 + k] = static_cast<uint8_t>(width >> (8 * k));
    file[22 + k] = static_cast<uint8_t>(height >> (8 * k));
  }
  return file;
}

TEST(LogoSizeLimit, BitmapsBeyondTheLogoLimitAreNotLoaded) {
  const struct {
    uint32_t width;
    uint32_t height;
    bool loads;
  } cases[] = {
      {32768, 2048, false},  // 256 MiB of pixels from 60 bytes
      {4097, 4096, false},
      {4096, 4096, true},    // the largest logo
      {640, 200, true},
  };
  const std::string path = "C:\\logos\\big.bmp";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    sim::ResetFiles();
    sim::PutFile(path, BlankRle8(c.width, c.height));
    Bitmap bitmap;
    EXPECT_EQ(LoadBitmapFile(path, bitmap), c.loads);
    EXPECT_EQ(bitmap.pixels.size(), c.loads ? uint64_t{c.width} * c.height : 0u);
    EXPECT_EQ(LoadLogoImage(1, path, 0, 100, 100, ColourChoice::Red, 576).has_value(), c.loads);
  }
}

}  // namespace
