// The colour separation controls: radios, invert mode, sliders, swatches and the current logo.
#include <gtest/gtest.h>

#include "logoloft/list/LogoListStore.h"
#include "logoloft/app/LogoloftIds.h"
#include "platform/sim/SimRegistry.h"
#include "tests/logoloft-app/MainWindowFixture.h"

using namespace logoloft;

namespace {

// Fixture that writes NV.inf, creates mixed.bmp (16 by 8, white, with the left half of the top row
// black and the second row red) and a plain other.bmp, then opens the main window.
class ColourControlsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    PutInf(2, 10, 256, 16);
    Bitmap b(16, 8, kWhite);
    for (int x = 0; x < 8; ++x) b.At(x, 0) = kBlack;
    for (int x = 0; x < 16; ++x) b.At(x, 1) = MakeColour(255, 0, 0);
    PutBitmap("C:\\mixed.bmp", b);
    PutBitmap("C:\\other.bmp", 16, 8);
    Open();
  }
  // Reads a swatch's fill colour; the control must carry one.
  ColourRef Fill(int id) const { return *host->Control(id).fillColour; }
  int Slider(int id) const { return host->Control(id).pos; }
};

// Green moves the threshold to 120 and resets the R value to 100 but leaves the dragged L value at
// 40; Blue then moves the threshold to 240 and unchecks Green.
TEST_F(ColourControlsTest, RadiosMoveThresholdAndRValueButNeverTheLValue) {
  host->DragSlider(kIdcLValueSlider, 40);
  host->DragSlider(kIdcRValueSlider, 7);
  ASSERT_TRUE(host->Click(kIdcGreen));
  EXPECT_EQ(Slider(kIdcThresholdSlider), 120);
  EXPECT_EQ(Slider(kIdcRValueSlider), 100);
  EXPECT_EQ(Slider(kIdcLValueSlider), 40);
  EXPECT_EQ(Fill(kIdcRColourSwatch), MakeColour(0, 255, 0));
  EXPECT_EQ(Fill(kIdcThresholdSwatch), MakeColour(0, 255, 0));
  EXPECT_EQ(host->Control(kIdcThresholdEdit).text, "120");
  ASSERT_TRUE(host->Click(kIdcBlue));
  EXPECT_EQ(Slider(kIdcThresholdSlider), 240);
  EXPECT_FALSE(host->Control(kIdcGreen).checked);
}

// An accepted value stays in its edit; a rejected one puts back the slider's position: threshold
// up to 360 (361 shows 200), R value up to 255 (256 shows 100), and for the L value "-1" and "7a"
// show 100 while empty text stays empty.
TEST_F(ColourControlsTest, TypedValuesAreKeptToTheirRanges) {
  host->DragSlider(kIdcThresholdSlider, 200);
  const struct {
    int edit;
    const char* typed;
    const char* shown;  // what the edit shows afterwards
  } cases[] = {
      {kIdcThresholdEdit, "360", "360"}, {kIdcThresholdEdit, "361", "200"},
      {kIdcThresholdEdit, "1000", "200"}, {kIdcRValueEdit, "255", "255"},
      {kIdcRValueEdit, "256", "100"},     {kIdcLValueEdit, "-1", "100"},
      {kIdcLValueEdit, "7a", "100"},      {kIdcLValueEdit, "", ""},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(host->Type(c.edit, c.typed));
    EXPECT_EQ(host->Control(c.edit).text, c.shown) << c.edit << " typed " << c.typed;
  }
  // A typed value moves nothing; the next recompute shows the slider positions again.
  EXPECT_EQ(Slider(kIdcRValueSlider), 100);
  EXPECT_EQ(window->Colour().Threshold(), 200);
  // Dragging any slider recomputes, which rewrites all three edits from the slider positions.
  host->DragSlider(kIdcLValueSlider, 40);
  EXPECT_EQ(host->Control(kIdcThresholdEdit).text, "200");
  EXPECT_EQ(host->Control(kIdcRValueEdit).text, "100");
  EXPECT_EQ(host->Control(kIdcLValueEdit).text, "40");
}

// The R swatch runs from white at 0 to full red at 255; the L swatch is grey at 255 minus the L
// value, so 55 gives 200; the threshold swatch shows its hue, red at 360 and yellow at 60.
TEST_F(ColourControlsTest, SwatchesFollowTheValues) {
  const struct {
    int slider;
    int pos;
    int swatch;
    ColourRef expected;
  } cases[] = {
      {kIdcRValueSlider, 0, kIdcRValueSwatch, kWhite},
      {kIdcRValueSlider, 255, kIdcRValueSwatch, MakeColour(255, 0, 0)},
      {kIdcLValueSlider, 55, kIdcLValueSwatch, MakeColour(200, 200, 200)},
      {kIdcThresholdSlider, 360, kIdcThresholdSwatch, MakeColour(255, 0, 0)},
      {kIdcThresholdSlider, 60, kIdcThresholdSwatch, MakeColour(255, 255, 0)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(host->DragSlider(c.slider, c.pos));
    EXPECT_EQ(Fill(c.swatch), c.expected) << c.slider << " at " << c.pos;
  }
  EXPECT_EQ(host->Control(kIdcThresholdEdit).text, "60");
  // Without invert mode the L colour swatch stays black.
  EXPECT_EQ(Fill(kIdcLColourSwatch), kBlack);
}

// Invert makes the L colour the chosen red, relabels the "Not Used" control "Black Only" and
// paints the black top-left dot of mixed.bmp red; a second click undoes all of it.
TEST_F(ColourControlsTest, InvertWithRedPaintsEveryDarkDotRedAndOffBringsBlackBack) {
  OpenFiles({"C:\\mixed.bmp"});
  host->SelectRows(kIdcLogoList, {0});
  ASSERT_TRUE(host->Control(kIdcTransformedFrame).image.has_value());
  auto darkOfTopRow = [this] { return host->Control(kIdcTransformedFrame).image->At(0, 0); };
  EXPECT_EQ(darkOfTopRow(), kBlack);
  ASSERT_TRUE(host->Click(kIdcInvert));
  EXPECT_EQ(window->Colour().Colours().lColour, MakeColour(255, 0, 0));
  EXPECT_EQ(host->Control(kIdcNotUsed).text, "Black Only");
  EXPECT_EQ(darkOfTopRow(), MakeColour(255, 0, 0));
  ASSERT_TRUE(host->Click(kIdcInvert));
  EXPECT_EQ(darkOfTopRow(), kBlack);
  EXPECT_EQ(host->Control(kIdcNotUsed).text, "Not Used");
}

TEST_F(ColourControlsTest, PortSettingStoresTheColourSettingsIntoTheCurrentLogo) {
  // A logo saved with threshold 360 shows it as 0 when selected and keeps 360 until something
  // stores the window's settings into it: "Port Setting" does. (The window the fixture opened
  // saves its list as it goes, so it goes first.)
  host.reset();
  window.reset();
  // The saved entry holds threshold 360, R value 50, L value 60 and Blue.
  sim::PutRegistryString(kLogoListKey, "image001", "C:\\mixed.bmp,360,050,060,2");
  Open();
  ASSERT_TRUE(host->SelectRows(kIdcLogoList, {0}));
  // A reference into the list, so the checks after the click see what Port Setting stored.
  const LogoImage& logo = window->Logos().Entries().at(0);
  ASSERT_EQ(logo.hueAngle, 360);
  ASSERT_TRUE(host->Click(kIdcPortSetting));
  // The shown threshold 0 is stored, while the R and L values and Blue come through unchanged.
  EXPECT_EQ(logo.hueAngle, 0);
  EXPECT_EQ(logo.rValue, 50);
  EXPECT_EQ(logo.lValue, 60);
  EXPECT_EQ(logo.colourChoice, ColourChoice::Blue);
}

// With nothing selected a drag changes no logo; once row 1 is selected, a drag and a Blue click
// store into that logo only, its hue angle taking Blue's 240.
TEST_F(ColourControlsTest, OnlyTheCurrentLogoTakesTheSettings) {
  OpenFiles({"C:\\mixed.bmp", "C:\\other.bmp"});
  host->DragSlider(kIdcLValueSlider, 33);
  for (const LogoImage& logo : window->Logos().Entries()) EXPECT_EQ(logo.lValue, 100) << "nothing selected";
  host->SelectRows(kIdcLogoList, {1});
  host->DragSlider(kIdcLValueSlider, 20);
  ASSERT_TRUE(host->Click(kIdcBlue));
  EXPECT_EQ(window->Logos().Entries()[0].lValue, 100);
  EXPECT_EQ(window->Logos().Entries()[1].lValue, 20);
  EXPECT_EQ(window->Logos().Entries()[1].hueAngle, 240);
  EXPECT_EQ(window->Logos().Entries()[1].colourChoice, ColourChoice::Blue);
  // Selecting the first logo shows its own settings again without storing anything.
  host->SelectRows(kIdcLogoList, {0});
  EXPECT_EQ(Slider(kIdcLValueSlider), 100);
  EXPECT_TRUE(host->Control(kIdcRed).checked);
  EXPECT_EQ(window->Logos().Entries()[1].lValue, 20);
}

// other.bmp is opened while Blue is chosen; after Red and invert make the L colour red, selecting
// that logo brings its Blue back, so the L colour and R swatch turn blue and the L swatch shows
// 155, 155, 255 for L value 100.
TEST_F(ColourControlsTest, SelectingABlueLogoInInvertModeMakesTheLColourBlue) {
  ASSERT_TRUE(host->Click(kIdcBlue));
  OpenFiles({"C:\\other.bmp"});
  host->Click(kIdcRed);
  ASSERT_TRUE(host->Click(kIdcInvert));
  ASSERT_EQ(window->Colour().Colours().lColour, MakeColour(255, 0, 0));
  host->SelectRows(kIdcLogoList, {0});
  EXPECT_EQ(window->Colour().Colours().lColour, MakeColour(0, 0, 255));
  EXPECT_EQ(Fill(kIdcRColourSwatch), MakeColour(0, 0, 255));
  EXPECT_EQ(Fill(kIdcLValueSwatch), MakeColour(155, 155, 255));
}

}  // namespace
