// The NV memory survives a restart through the state directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "tests/printer-sim/PrinterTestSupport.h"

namespace {

// Each test gets a fresh temporary state directory in its options, and the directory is removed
// with everything in it afterwards.
class StateDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    // A state folder of this test run's own, so runs side by side do not share one.
    std::string pattern = (std::filesystem::temp_directory_path() / "p8-printer-sim-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place and returns null on failure, so after
    // this the pattern holds the created path.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    options_.stateDir = dir_.string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  PrinterOptions options_;
};

TEST_F(StateDirectory, EveryKindOfStoredDataIsThereAfterARestart) {
  {
    VirtualPrinter printer(options_);
    // This is a 15-byte header followed by 256 data bytes of 0x5A. The checks after the restart
    // expect one block, 256 data bytes and kind 0xA0, the value at header index 13.
    Bytes font = {0x1C, 0x6C, 0x64, 0x73, 0x58, 0x06, 0x01, 0x00, 0, 0, 0, 0, 0, 0xA0, 0xFF};
    font.resize(15 + 256, 0x5A);
    printer.Receive(Bytes{0x1C, 0x71, 0x01} + SolidNvBitImage(1, 1) +
                        Bytes{0x1B, 0x67, 0x00, 0x01, 0x00, 0x01, 0x0D} +
                        NvGraphicsDefinition('K', '1', 8, 1, 0x0F, 0xF0) +
                        Bytes{0x08, 0x5E, 0x37, 0x0B, 0, 0, 0, 0x43, 0x01, 0x02, 8, 0, 1, 0, 0x31, 0x01, 0x32, 0x02} +
                        Bytes{0x1D, 0x28, 0x45, 0x03, 0x00, 0x01, 0x49, 0x4E} +
                        Bytes{0x1D, 0x28, 0x45, 0x0A, 0x00, 0x03, 0x0C} + Text("01010101") +
                        Bytes{0x08, 0x5E, 0x50, 0x30, 0x01, 0x1E} + font,
                    0);
  }
  VirtualPrinter restarted(options_);
  const PrinterState& state = restarted.State();
  ASSERT_EQ(state.nvBitImages.size(), 1u);
  EXPECT_EQ(state.nvBitImages[0].data, Bytes(8, 0xFF));
  ASSERT_EQ(state.impactImages.size(), 1u);
  EXPECT_EQ(state.impactImages[0], Bytes{0x0D});
  EXPECT_EQ(restarted.KeyCodes(), std::vector<std::string>{"K1"});
  EXPECT_EQ(state.nvGraphics.at("K1").planes[1].data, Bytes{0xF0});
  ASSERT_EQ(state.flashLogos.size(), 1u);
  EXPECT_EQ(state.flashLogos[0].planes[1].data, Bytes{0x02});
  // The GS ( E in the stream sets switch 12 to these pins.
  EXPECT_EQ(SwitchPins(state, 12), "01010101");
  EXPECT_TRUE(state.powerSaveEnabled);
  EXPECT_EQ(state.powerSaveSeconds, 30);
  ASSERT_TRUE(state.fontInstalled);
  EXPECT_EQ(state.font.blockCount, 1);
  EXPECT_EQ(state.font.dataBytes, 256u);
  EXPECT_EQ(state.font.kind, 0xA0);
  // No temporary file is left beside the state file once it has been written.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "nvstate.txt.tmp"));
}

TEST_F(StateDirectory, ADamagedStateFileStartsEmptyAndIsLogged) {
  struct Case {
    std::string line;
    Bytes print;  // what would print the damaged item
  };
  const Bytes printGraphicAB = {0x1D, 0x28, 0x4C, 0x06, 0x00, 0x30, 0x45, 'A', 'B', 0x01, 0x01};
  const Bytes printNvBitImage1 = {0x1C, 0x70, 0x01, 0x00};
  const Bytes printFlashLogo0 = {0x08, 0x5E, 0x4C, 0x04, 0x00, 0x45, 0x00, 0x01, 0x01};
  const Case cases[] = {
      {"nvbit 1 1 FFFF", printNvBitImage1},
      {"graphic 4142 -9 5 1 1 -", printGraphicAB},
      {"graphic 4142 0 5 1 1 -", printGraphicAB},
      {"graphic 4142 65536 1 1 1 " + std::string(2 * 8193, 'F'), printGraphicAB},
      // 8 * -1 * -1 bytes wraps to 8 in unsigned arithmetic.
      {"nvbit -1 -1 0000000000000000", printNvBitImage1},
      {"nvbit 1024 1 " + std::string(2 * 8 * 1024, 'F'), printNvBitImage1},
      {"flash 8 0 1 1 -", printFlashLogo0},
      {"graphic 4142 8 1 0", printGraphicAB},
      {"powersave 1 -5", {}},
      {"font -1 0 0 0", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "nvstate.txt") << "p8-printer-state 1\nswitch 1 00000001\n" << c.line << "\n";
    VirtualPrinter printer(options_);
    EXPECT_TRUE(printer.State().nvBitImages.empty());
    EXPECT_TRUE(printer.State().nvGraphics.empty());
    EXPECT_TRUE(printer.State().flashLogos.empty());
    EXPECT_EQ(SwitchPins(printer.State(), 1), "00000000");  // nothing of a damaged file is kept
    ASSERT_FALSE(printer.Log().empty());
    EXPECT_NE(printer.Log()[0].find("is damaged at line 3, starting empty"), std::string::npos) << printer.Log()[0];
    // The print command for the missing item must not swallow the version query after it, so the
    // query still answers 0x63.
    EXPECT_EQ(Ask(printer, c.print + Bytes{0x1D, 0x49, 0x03}), Bytes{0x63});
  }
}

// Without a state directory, what one printer stores is gone for the next one.
TEST(StateInMemory, WithoutADirectoryNothingIsKept) {
  {
    VirtualPrinter printer;
    printer.Receive(Bytes{0x1C, 0x71, 0x01} + SolidNvBitImage(1, 1), 0);
    EXPECT_EQ(printer.State().nvBitImages.size(), 1u);
  }
  VirtualPrinter fresh;
  EXPECT_TRUE(fresh.State().nvBitImages.empty());
}

}  // namespace
