// "Download.." as the main window builds its items: each logo with its own R value, L value and
// colour choice and the window's colours, and the classified, cut image shown while preparing.
#include <gtest/gtest.h>

#include "logoloft/app/LogoloftIds.h"
#include "logoloft/conversion/HueColour.h"
#include "logoloft/conversion/PrepareLogo.h"
#include "logoloft/encoders/RasterLogo.h"
#include "tests/logoloft-app/MainWindowFixture.h"

using namespace logoloft;

namespace {

constexpr int kWidth = 16;

// Every pixel a different colour, so that each setting moves some pixel between the classes.
Bitmap Gradient() {
  Bitmap b(kWidth, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < kWidth; ++x) b.At(x, y) = MakeColour(x * 16, y * 16, (x + y) * 8);
  }
  return b;
}

class ItemBuildingTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    PutInf(2, 10, 256, kWidth);
    PutBitmap("C:\\a.bmp", Gradient());
    PutBitmap("C:\\b.bmp", Gradient());
    Open();
  }

  // Sets the window's controls (no logo is current, so no logo takes them).
  void SetWindow(int radio, int rValue, int lValue) {
    ASSERT_TRUE(host->Click(radio));
    ASSERT_TRUE(host->DragSlider(kIdcRValueSlider, rValue));
    ASSERT_TRUE(host->DragSlider(kIdcLValueSlider, lValue));
  }

  static Bytes Encoded(const ClassifierSettings& settings, const ConversionColours& colours) {
    return *EncodeNvGraphics(*PrepareBitmap(Gradient(), settings, colours, kWidth), {0, 0}, kWidth);
  }
};

TEST_F(ItemBuildingTest, EachLogoUsesItsOwnSettingsAndTheWindowsColours) {
  SetWindow(kIdcRed, 200, 30);
  OpenFiles({"C:\\a.bmp"});
  SetWindow(kIdcGreen, 20, 220);
  OpenFiles({"C:\\b.bmp"});
  SetWindow(kIdcBlue, 120, 150);  // the window's own settings, which neither logo has
  ASSERT_EQ(window->CurrentLogoNumber(), -1);
  ASSERT_TRUE(host->Click(kIdcDownload));
  ASSERT_EQ(services.keyCodeItems.size(), 2u);

  const ConversionColours windowColours{HueColour(240), kBlack};
  const ClassifierSettings own[] = {{200, 30, ColourChoice::Red}, {20, 220, ColourChoice::Green}};
  const ClassifierSettings windowSettings{120, 150, ColourChoice::Blue};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(services.keyCodeItems[i].data, Encoded(own[i], windowColours));
    // The fixture tells the mix-ups apart: the window's settings, the other logo's settings, or
    // the hue of the logo's own threshold each give other bytes.
    EXPECT_NE(services.keyCodeItems[i].data, Encoded(windowSettings, windowColours));
    EXPECT_NE(services.keyCodeItems[i].data, Encoded(own[1 - i], windowColours));
  }
  EXPECT_NE(services.keyCodeItems[1].data, Encoded(own[1], {HueColour(120), kBlack}));
}

TEST_F(ItemBuildingTest, PreparingDrawsTheClassifiedCutImageIntoTheTransformedFrame) {
  // 32 x 8, black on its left half: fitted to 16 dots it is stretched to 16 x 4, half black; the
  // frame shows the classified image unscaled, cut to 16 x 4, which is all black.
  PutBitmap("C:\\wide.bmp", 32, 8);
  OpenFiles({"C:\\wide.bmp"});
  ASSERT_TRUE(host->Click(kIdcDownload));
  ASSERT_TRUE(host->Control(kIdcTransformedFrame).image.has_value());
  const Bitmap& shown = *host->Control(kIdcTransformedFrame).image;
  EXPECT_EQ(shown.width, 16);
  EXPECT_EQ(shown.height, 4);
  EXPECT_EQ(shown.pixels, std::vector<ColourRef>(16 * 4, kBlack));
}

}  // namespace
