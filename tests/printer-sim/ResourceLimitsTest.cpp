// What a hostile stream can make the printer hold stays bounded: pages end at the paper length.
#include <gtest/gtest.h>

#include "tests/printer-sim/PrinterTestSupport.h"

namespace {

const Bytes kStatusQuery = {0x10, 0x04, 0x01};
const Bytes kCut = {0x1B, 0x69};

// ESC 3 255 (lines of 255 dots), then `count` times ESC d 255.
Bytes LongFeeds(int count) {
  Bytes bytes = {0x1B, 0x33, 0xFF};
  for (int i = 0; i < count; ++i) bytes = bytes + Bytes{0x1B, 0x64, 0xFF};
  return bytes;
}

TEST(PrinterLimits, APageEndsAtThePaperLength) {
  struct Case {
    const char* name;
    Bytes stream;
    int blackDots;
  };
  // An 8-dot wide stored graphic 65535 dots high, printed at double height.
  const Bytes tallGraphic = NvGraphicsDefinition('T', 'L', 8, 65535, 0xFF, 0x00) +
                            Bytes{0x1D, 0x28, 0x4C, 0x06, 0x00, 0x30, 0x45, 'T', 'L', 0x01, 0x02};
  const Case cases[] = {
      {"ten feeds of 255 lines (about 650,000 dots)", LongFeeds(10), 0},
      {"33,030 feeds, past what an int line counter holds", LongFeeds(33030), 0},
      {"a graphic far longer than the paper", tallGraphic, 8 * 8192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualPrinter printer;
    EXPECT_EQ(Ask(printer, c.stream + kCut + kStatusQuery), Bytes{0x12});
    ASSERT_EQ(printer.Pages().size(), 1u);
    EXPECT_EQ(printer.Pages()[0].height, 8192);
    EXPECT_EQ(printer.Pages()[0].width, 576);
    EXPECT_EQ(CountPixels(printer.Pages()[0], kBlack), c.blackDots);
    ASSERT_FALSE(printer.Log().empty());
    EXPECT_NE(printer.Log().back().find("paper length"), std::string::npos) << printer.Log().back();
  }
}

}  // namespace
