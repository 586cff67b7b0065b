// The four double-byte font images Pinset carries, and the layout of their glyphs, which the
// printer reads back when it prints double-byte text.
//
// An image is a 15-byte header (FS l "dsX" 06h, the block count, five zeros, the first trail byte
// of the character set and FFh) and then block count x 256 bytes of font data. Our font data is a
// synthetic pattern: glyph after glyph of 24 x 24 dots (24 rows of 3 bytes, the leftmost dot in
// bit 7), each a frame with the 16 bits of its character code drawn inside (the lead byte in the
// upper band, the trail byte in the lower one; a set bit is a filled bar, a clear one a short
// tick), so that a printed glyph shows which code it stands for. The glyphs follow the order of
// the codes: lead bytes from 81h (A1h for the character sets whose trail bytes begin at A0h), for
// each lead every trail byte from the header's first trail byte to FFh. The bytes after the last
// whole glyph are zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pinset {

struct FontImageInfo {
  const char* name;          // the name on pinset-cli's command line: "BIG5"
  int listPosition;          // position in the setting page's double-byte font list
  int resourceId;            // the "BIN" resource of Pinset.exe
  uint16_t blockCount;       // blocks of 256 bytes after the header
  uint8_t firstTrail;        // header byte 13
  size_t Size() const { return kHeaderSize + 256u * blockCount; }
  static constexpr size_t kHeaderSize = 15;
};

// KS5601, GB2312, BIG5 and SHIFT-JIS.
const std::vector<FontImageInfo>& FontImages();
// The image the double-byte list position 2 to 5 downloads; null for any other position.
const FontImageInfo* FontForListPosition(int position);
// The image of a name ("KS5601", "GB2312", "BIG5", "SHIFT-JIS"), any letter case; null if none.
const FontImageInfo* FontNamed(const std::string& name);

// The whole image: header and font data.
std::vector<uint8_t> BuildFontImage(const FontImageInfo& info);

// The glyphs of an image as the printer finds them.
constexpr int kGlyphSide = 24;
constexpr size_t kGlyphBytes = kGlyphSide * kGlyphSide / 8;

struct GlyphLayout {
  uint8_t firstLead = 0x81;
  uint8_t firstTrail = 0x40;
  size_t glyphCount = 0;
  bool IsLead(uint8_t byte) const { return byte >= firstLead && byte <= 0xFE; }
  // The glyph of a code, or nothing when the image holds none for it.
  std::optional<size_t> GlyphIndex(uint8_t lead, uint8_t trail) const;
  // The code of a glyph (lead byte high).
  uint16_t CodeOf(size_t index) const;
};

// The layout of an image with this first trail byte and this many bytes of font data.
GlyphLayout LayoutOf(uint8_t firstTrail, size_t dataBytes);

}  // namespace pinset
