// Double-byte text with a downloaded font image: the glyph of each code printed from the image,
// FS & and FS . and memory switch 2 pin 1 turning it on and off, a code the image lacks, and the
// image kept across a restart.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "pinset/fonts/FontImages.h"
#include "printer-sim/engine/StateStore.h"
#include "printer-sim/engine/VirtualPrinter.h"
#include "tests/printer-sim/PrinterTestSupport.h"

namespace {

const Bytes kDoubleByteOn = {0x1C, '&'};
const Bytes kDoubleByteOff = {0x1C, '.'};
const Bytes kCut = {0x1D, 'V', 0x00};

Bytes Big5Image() { return pinset::BuildFontImage(*pinset::FontNamed("BIG5")); }

// The page printed for `text` (after ESC @) on a printer holding the BIG5 image.
Bitmap PagePrinted(VirtualPrinter& printer, const Bytes& text) {
  printer.Receive(Bytes{0x1B, '@'} + text + Bytes{0x0A} + kCut, 0);
  EXPECT_FALSE(printer.Pages().empty());
  return printer.Pages().empty() ? Bitmap(1, 1) : printer.Pages()[printer.Pages().size() - 1];
}

// The 24 x 24 dots at the top left of the page's ink.
std::vector<bool> FirstGlyph(const Bitmap& page) {
  const Box box = BoundingBox(page, kBlack);
  std::vector<bool> dots;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) dots.push_back(page.At(box.left + x, box.top + y) == kBlack);
  }
  return dots;
}

std::vector<bool> GlyphInImage(const Bytes& image, uint8_t lead, uint8_t trail) {
  const pinset::GlyphLayout layout = pinset::LayoutOf(0x40, image.size() - 15);
  const uint8_t* glyph = image.data() + 15 + *layout.GlyphIndex(lead, trail) * pinset::kGlyphBytes;
  std::vector<bool> dots;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) dots.push_back((glyph[y * 3 + x / 8] >> (7 - x % 8)) & 1);
  }
  return dots;
}

TEST(DoubleByteTextTest, ACodePrintsItsGlyphFromTheDownloadedImage) {
  VirtualPrinter printer;
  const Bytes image = Big5Image();
  printer.Receive(image, 0);
  ASSERT_EQ(printer.State().font.data.size(), image.size() - 15);
  const Bitmap page = PagePrinted(printer, kDoubleByteOn + Bytes{0xA4, 0x40});
  EXPECT_EQ(FirstGlyph(page), GlyphInImage(image, 0xA4, 0x40));
  EXPECT_EQ(BoundingBox(page, kBlack).right - BoundingBox(page, kBlack).left, 23) << "one 24-dot glyph";
}

TEST(DoubleByteTextTest, DoubleByteTextIsOnlyOnWhenSelectedOrSetByMemorySwitch2Pin1) {
  const Bytes code = {0xA4, 0x40};
  const struct {
    const char* name;
    Bytes setup;
    Bytes before;
    bool doubleByte;
  } cases[] = {
      {"off by default", {}, {}, false},
      {"FS &", {}, kDoubleByteOn, true},
      {"FS & then FS .", {}, kDoubleByteOn + kDoubleByteOff, false},
      {"switch 2 pin 1",
       Bytes{0x1D, 0x28, 0x45, 0x03, 0x00, 0x01, 'I', 'N', 0x1D, 0x28, 0x45, 0x0A, 0x00, 0x03, 0x02} +
           Text("00000001") + Bytes{0x1D, 0x28, 0x45, 0x04, 0x00, 0x02, 'O', 'U', 'T'},
       {},
       true},
  };
  for (const auto& c : cases) {
    VirtualPrinter printer;
    printer.Receive(Big5Image(), 0);
    printer.Receive(c.setup, 0);
    const Bitmap page = PagePrinted(printer, c.before + code);
    const Box box = BoundingBox(page, kBlack);
    // Two single-byte boxes are 24 dots wide too, but only 21 dots high (font A less its margins).
    EXPECT_EQ(box.bottom - box.top == 23, c.doubleByte) << c.name;
  }
}

TEST(DoubleByteTextTest, ACodeTheImageLacksPrintsABoxAndWithoutAFontBytesStaySingle) {
  VirtualPrinter printer;
  printer.Receive(Big5Image(), 0);
  const Bitmap lacking = PagePrinted(printer, kDoubleByteOn + Bytes{0xFE, 0xFE});
  EXPECT_EQ(BoundingBox(lacking, kBlack).right - BoundingBox(lacking, kBlack).left, 19) << "a hollow box";

  VirtualPrinter plain;
  const Bitmap single = PagePrinted(plain, kDoubleByteOn + Bytes{0xA4, 0x40});
  EXPECT_EQ(BoundingBox(single, kBlack).right - BoundingBox(single, kBlack).left, 12 + 10 - 1) << "two font A cells";
}

TEST(DoubleByteTextTest, TheStateFileKeepsTheFontData) {
  VirtualPrinter printer;
  printer.Receive(Big5Image(), 0);
  std::stringstream file;
  WritePrinterState(file, printer.State());
  PrinterState restored;
  ASSERT_TRUE(ParsePrinterState(file, restored, nullptr));
  EXPECT_EQ(restored.font.data, printer.State().font.data);

  // A font line of an older file has no glyphs; written back, it must load again, or the next start
  // would find the file damaged and drop every stored logo with it.
  std::stringstream older("p8-printer-state 1\nfont 4007 64 1025792 12345\nnvbit 1 1 FFFFFFFFFFFFFFFF\n");
  ASSERT_TRUE(ParsePrinterState(older, restored, nullptr));
  EXPECT_TRUE(restored.fontInstalled);
  EXPECT_TRUE(restored.font.data.empty());
  std::stringstream rewritten;
  WritePrinterState(rewritten, restored);
  PrinterState again;
  std::string why;
  ASSERT_TRUE(ParsePrinterState(rewritten, again, &why)) << why;
  EXPECT_EQ(again.font.dataBytes, 1025792u);
  EXPECT_EQ(again.nvBitImages.size(), 1u);
}

}  // namespace
