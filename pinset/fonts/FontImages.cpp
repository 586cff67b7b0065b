// The four double-byte font images and the synthetic glyphs of their font data.
#include "pinset/fonts/FontImages.h"

#include <algorithm>
#include <cctype>

namespace pinset {
namespace {

// Every lead byte runs to this trail byte. So perLead is 0xFF - firstTrail + 1: 96 codes for a
// first trail of 0xA0, 192 for 0x40.
constexpr uint8_t kLastTrail = 0xFF;

// Bands of the glyph in which the two bytes of the code are drawn, and the bars' geometry.
constexpr int kLeadBandTop = 4;
// With a band height of 7, the lead band covers rows 4 to 10 and the trail band rows 13 to 19.
constexpr int kTrailBandTop = 13;
constexpr int kBandHeight = 7;
constexpr int kFirstBarX = 4;
constexpr int kBarWidth = 2;

// Rows are 3 bytes wide, leftmost dot in bit 7. For x 10, y 2, the dot goes into byte 2 * 3 + 1 =
// 7 with mask 0x80 >> 2 = 0x20.
void SetDot(uint8_t* glyph, int x, int y) { glyph[y * 3 + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8)); }

// One byte of the code as eight bars, bit 7 on the left: a set bit fills its bar, a clear bit
// leaves a tick at the band's foot.
void DrawByte(uint8_t* glyph, uint8_t value, int top) {
  // Bits 7 to 0 become bars at x 4, 6, and so on up to 18. A set bit fills rows top to top + 6; a
  // clear bit sets only row top + 6. For example, 0xA1 (10100001) gives full bars at x 4, 8 and
  // 18.
  for (int bit = 0; bit < 8; ++bit) {
    const bool set = (value >> (7 - bit)) & 1;
    const int x = kFirstBarX + bit * kBarWidth;
    for (int y = set ? top : top + kBandHeight - 1; y < top + kBandHeight; ++y) SetDot(glyph, x, y);
  }
}

// Draws a one-dot frame on all four edges, then the lead byte and the trail byte. SetDot only ORs
// bits in, so the glyph must start cleared.
void DrawGlyph(uint8_t* glyph, uint16_t code) {
  for (int i = 0; i < kGlyphSide; ++i) {
    SetDot(glyph, i, 0);
    SetDot(glyph, i, kGlyphSide - 1);
    SetDot(glyph, 0, i);
    SetDot(glyph, kGlyphSide - 1, i);
  }
  DrawByte(glyph, static_cast<uint8_t>(code >> 8), kLeadBandTop);
  DrawByte(glyph, static_cast<uint8_t>(code & 0xFF), kTrailBandTop);
}

}  // namespace

// Built once on the first call and shared after that, so the returned pointers into it stay valid.
const std::vector<FontImageInfo>& FontImages() {
  static const std::vector<FontImageInfo> images = {
      {"KS5601", 2, 144, 2405, 0xA0},
      {"GB2312", 3, 142, 2405, 0xA0},
      {"BIG5", 4, 141, 4007, 0x40},
      {"SHIFT-JIS", 5, 143, 3296, 0x40},
  };
  return images;
}

// A linear scan; null when no image has that list position.
const FontImageInfo* FontForListPosition(int position) {
  for (const FontImageInfo& info : FontImages()) {
    if (info.listPosition == position) return &info;
  }
  return nullptr;
}

// Only the query is upper-cased, so this relies on the table names being upper case: "big5" finds
// "BIG5". The unsigned char parameter keeps toupper defined for bytes above 127.
const FontImageInfo* FontNamed(const std::string& name) {
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  for (const FontImageInfo& info : FontImages()) {
    if (upper == info.name) return &info;
  }
  return nullptr;
}

std::vector<uint8_t> BuildFontImage(const FontImageInfo& info) {
  // Starts all zeros, which DrawGlyph needs since it only sets dots.
  std::vector<uint8_t> image(info.Size(), 0);
  // Bytes 6 and 7 hold blockCount, low byte first; byte 13 holds firstTrail.
  const uint8_t header[FontImageInfo::kHeaderSize] = {
      0x1C, 0x6C, 0x64, 0x73, 0x58, 0x06, static_cast<uint8_t>(info.blockCount & 0xFF),
      static_cast<uint8_t>(info.blockCount >> 8), 0, 0, 0, 0, 0, info.firstTrail, 0xFF};
  std::copy(std::begin(header), std::end(header), image.begin());
  // The glyph count is capped both by the data space after the header and by the number of codes.
  const GlyphLayout layout = LayoutOf(info.firstTrail, image.size() - FontImageInfo::kHeaderSize);
  // Glyphs lie back to back, kGlyphBytes each, in code order.
  for (size_t index = 0; index < layout.glyphCount; ++index) {
    DrawGlyph(image.data() + FontImageInfo::kHeaderSize + index * kGlyphBytes, layout.CodeOf(index));
  }
  return image;
}

// With firstTrail 0xA0, firstLead is 0xA1 and perLead is 96. Lead 0xA2 with trail 0xA5 gives 1 *
// 96 + 5 = 101. Indexes at or past glyphCount give nothing.
std::optional<size_t> GlyphLayout::GlyphIndex(uint8_t lead, uint8_t trail) const {
  if (!IsLead(lead) || trail < firstTrail) return std::nullopt;
  const size_t perLead = kLastTrail - firstTrail + 1u;
  const size_t index = (lead - firstLead) * perLead + (trail - firstTrail);
  if (index >= glyphCount) return std::nullopt;
  return index;
}

// The inverse of GlyphIndex: index 101 with perLead 96 gives lead 0xA1 + 1 and trail 0xA0 + 5, so
// 0xA2A5.
uint16_t GlyphLayout::CodeOf(size_t index) const {
  const size_t perLead = kLastTrail - firstTrail + 1u;
  return static_cast<uint16_t>(((firstLead + index / perLead) << 8) | (firstTrail + index % perLead));
}

// A first trail of 0xA0 or above starts leads at 0xA1, giving (0xFE - 0xA1 + 1) * 96 = 94 * 96 =
// 9024 codes. Otherwise leads start at 0x81, giving 126 * 192 = 24192 codes when the first trail
// is 0x40.
GlyphLayout LayoutOf(uint8_t firstTrail, size_t dataBytes) {
  GlyphLayout layout;
  layout.firstTrail = firstTrail;
  layout.firstLead = firstTrail >= 0xA0 ? 0xA1 : 0x81;
  const size_t perLead = kLastTrail - firstTrail + 1u;
  const size_t codes = (0xFEu - layout.firstLead + 1u) * perLead;
  layout.glyphCount = std::min(dataBytes / kGlyphBytes, codes);
  return layout;
}

}  // namespace pinset
