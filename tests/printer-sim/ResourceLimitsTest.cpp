// What a hostile stream can make the printer hold stays bounded: pages end at the paper length, only
// the latest pages and received chunks are kept, and garbage costs one log line per run.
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

TEST(PrinterLimits, OnlyTheLatestPagesAndChunksAreKept) {
  VirtualPrinter printer;
  // Ten pages of the full paper length, about 19 MB each.
  for (int page = 0; page < 10; ++page) printer.Receive(LongFeeds(1) + kCut, 0);
  EXPECT_LT(printer.Pages().size(), 10u);
  EXPECT_EQ(printer.Pages().EndNumber(), 10u);  // every page was made and numbered
  EXPECT_EQ(printer.Pages().back().height, 8192);

  // Five flash logo downloads of 4 MB each (refused for their content, but received).
  for (int chunk = 0; chunk < 5; ++chunk) {
    Bytes download = {0x08, 0x5E, 0x37, 0x00, 0x00, 0x40, 0x00};
    download.resize(download.size() + 0x400000, 0x00);
    printer.Receive(download, 0);
  }
  EXPECT_LT(printer.Transcript().size(), 5u);
  EXPECT_LE(printer.ReceivedBytes().size(), 16u * 1024 * 1024);
  EXPECT_EQ(printer.Transcript().EndNumber(), 15u);
}

TEST(PrinterLimits, ARunOfGarbageIsOneLogLine) {
  VirtualPrinter printer;
  // 1 MB of bytes no command starts with, in the chunks a socket delivers.
  const Bytes garbage(4096, 0x01);
  for (int chunk = 0; chunk < 256; ++chunk) printer.Receive(garbage, 0);
  EXPECT_EQ(Ask(printer, kStatusQuery), Bytes{0x12});
  ASSERT_EQ(printer.Log().size(), 1u);
  EXPECT_NE(printer.Log()[0].find("(1048576 bytes): unknown control byte"), std::string::npos) << printer.Log()[0];
}

}  // namespace
