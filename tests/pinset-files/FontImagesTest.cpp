// The four font images: their sizes and headers, and glyphs that show the code they stand for.
#include <gtest/gtest.h>

#include <vector>

#include "pinset/fonts/FontImages.h"

using namespace pinset;

namespace {

// List positions 2 to 5 each map to one font that FontNamed also returns, with its resource ID and
// exact image size. In the 15-byte header, only bytes 6, 7 and 13 differ between the fonts.
TEST(FontImagesTest, EachImageHasItsSizeHeaderAndResource) {
  const struct {
    int position;
    const char* name;
    int resource;
    size_t size;
    uint8_t countLow, countHigh, byte13;
  } cases[] = {{2, "KS5601", 144, 615695, 0x65, 0x09, 0xA0},
               {3, "GB2312", 142, 615695, 0x65, 0x09, 0xA0},
               {4, "BIG5", 141, 1025807, 0xA7, 0x0F, 0x40},
               {5, "SHIFT-JIS", 143, 843791, 0xE0, 0x0C, 0x40}};
  for (const auto& c : cases) {
    const FontImageInfo* info = FontForListPosition(c.position);
    // ASSERT so that `info` is never dereferenced when null.
    ASSERT_NE(info, nullptr) << c.name;
    EXPECT_EQ(FontNamed(c.name), info);
    EXPECT_EQ(info->resourceId, c.resource) << c.name;
    const std::vector<uint8_t> image = BuildFontImage(*info);
    // ASSERT the size before copying the first 15 bytes.
    ASSERT_EQ(image.size(), c.size) << c.name;
    EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 15),
              (std::vector<uint8_t>{0x1C, 0x6C, 0x64, 0x73, 0x58, 0x06, c.countLow, c.countHigh, 0, 0, 0, 0, 0,
                                    c.byte13, 0xFF}))
        << c.name;
  }
  // Position 1 has no font; names match regardless of letter case, and an unknown name gives null.
  EXPECT_EQ(FontForListPosition(1), nullptr);
  EXPECT_EQ(FontNamed("big5"), FontNamed("BIG5"));
  EXPECT_EQ(FontNamed("UTF-8"), nullptr);
}

// Whether dot (x, y) of a glyph is set.
bool Dot(const uint8_t* glyph, int x, int y) { return (glyph[y * 3 + x / 8] >> (7 - x % 8)) & 1; }

// Each glyph row takes three bytes, with x = 0 in bit 7 of the first. For example, Dot(glyph, 10,
// 4) reads bit 5 of byte 13. Rows 0 and 23 and columns 0 and 23 form a frame, and the code's bits
// are drawn inside it.
TEST(FontImagesTest, AGlyphIsAFrameWithTheBitsOfItsCode) {
  const FontImageInfo& big5 = *FontNamed("BIG5");
  const std::vector<uint8_t> image = BuildFontImage(big5);
  // The layout is sized by the glyph area, which is everything after the 15-byte header.
  const GlyphLayout layout = LayoutOf(big5.firstTrail, image.size() - 15);
  const auto index = layout.GlyphIndex(0xA4, 0x40);
  ASSERT_TRUE(index.has_value());
  EXPECT_EQ(layout.CodeOf(*index), 0xA440);
  // Glyphs follow the header back to back, so glyph `index` starts at 15 + index × kGlyphBytes.
  const uint8_t* glyph = image.data() + 15 + *index * kGlyphBytes;
  for (int i = 0; i < kGlyphSide; ++i) {
    EXPECT_TRUE(Dot(glyph, i, 0) && Dot(glyph, i, 23) && Dot(glyph, 0, i) && Dot(glyph, 23, i)) << i;
  }
  // Lead byte A4h = 10100100 in the upper band, trail 40h = 01000000 in the lower: a set bit fills
  // its bar from the band's top.
  const int leadTop = 4, trailTop = 13;
  const bool leadBits[8] = {1, 0, 1, 0, 0, 1, 0, 0};
  const bool trailBits[8] = {0, 1, 0, 0, 0, 0, 0, 0};
  for (int bit = 0; bit < 8; ++bit) {
    // Bars sit on the even columns 4 to 18. Lead bit 0 (the top bit of A4h) is at x = 4 and set;
    // bit 1 is at x = 6 and clear.
    EXPECT_EQ(Dot(glyph, 4 + 2 * bit, leadTop), leadBits[bit]) << "lead bit " << bit;
    EXPECT_EQ(Dot(glyph, 4 + 2 * bit, trailTop), trailBits[bit]) << "trail bit " << bit;
  }
  // Rejected lead bytes and codes past the end of the image give no index rather than an
  // out-of-range one.
  EXPECT_FALSE(layout.GlyphIndex(0x80, 0x40).has_value()) << "not a lead byte";
  EXPECT_FALSE(layout.GlyphIndex(0xFE, 0xFF).has_value()) << "past the glyphs the image holds";
}

}  // namespace
