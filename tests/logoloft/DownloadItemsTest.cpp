// Tests of loading logos from files, building the download items per model type and saving .prn files.
#include <gtest/gtest.h>

#include <string>

#include "logoloft/conversion/LogoImage.h"
#include "logoloft/conversion/PrepareLogo.h"
#include "logoloft/download/DownloadItems.h"
#include "logoloft/download/ModelTypes.h"
#include "logoloft/download/PrnFile.h"
#include "logoloft/encoders/ImpactBands.h"
#include "logoloft/encoders/NvBitImage.h"
#include "platform/sim/SimFiles.h"
#include "tests/logoloft/TestBmp.h"

using namespace logoloft;

namespace {

// Hue colour for every conversion here and the colour of the lower half of TwoColourLogo, so each
// built logo has both a red and a black area.
const ColourRef kRed = MakeColour(255, 0, 0);

// Logos stored as bitmap files in the simulated file store.
class DownloadItemsTest : public ::testing::Test {
 protected:
  // Clears the simulated file store before each test so bitmaps, .prn files and write failures
  // from one test never reach the next.
  void SetUp() override { sim::ResetFiles(); }

  // A 20 x 12 logo, black on top, red below, with the bitmap stored at C:\logos\<name>.
  LogoImage AddLogo(const std::string& name, const Bitmap& bitmap) {
    // BuildDownloadItems reads this same path again, which is why removing the file later makes
    // building refuse the logo.
    const std::string path = "C:\\logos\\" + name;
    sim::PutFile(path, MakeBmp24(bitmap));
    // Logos are numbered 1, 2, 3 in the order they are added, which is why the first one loaded
    // has number 1.
    std::optional<LogoImage> logo =
        LoadLogoImage(static_cast<uint8_t>(logos_.size() + 1), path, 0, 100, 100,
                      ColourChoice::Red, kLineWidth);
    // The name is streamed so a failed load says which bitmap it was.
    EXPECT_TRUE(logo) << name;
    // logos_ is the list handed to BuildDownloadItems and SaveLogosAsPrn, and its order is the
    // order of the items they produce.
    logos_.push_back(*logo);
    return *logo;
  }

  // Rows from h / 2 down are red. For h = 12, rows 0..5 are black and 6..11 red; an odd height
  // such as 9 gets the extra row in red (rows 4..8).
  static Bitmap TwoColourLogo(int w, int h) {
    Bitmap bitmap(w, h, kBlack);
    for (int y = h / 2; y < h; ++y) {
      for (int x = 0; x < w; ++x) bitmap.At(x, y) = kRed;
    }
    return bitmap;
  }

  // Only the model type varies between calls, so tests can pass Settings(n).colours to PrepareLogo
  // and expect the same prepared bitmap the builder uses.
  ItemBuildSettings Settings(int modelType) const {
    ItemBuildSettings settings;
    settings.modelType = modelType;
    settings.lineWidth = kLineWidth;
    settings.colours = {kRed, kBlack};
    return settings;
  }

  // Logos wider than 64 dots are fitted to it, so a 100-dot logo ends up 8 bytes (64 dots) wide.
  static constexpr int kLineWidth = 64;
  std::vector<LogoImage> logos_;
};

TEST_F(DownloadItemsTest, LoadLogoImageNamesAndSizesTheLogo) {
  const LogoImage logo = AddLogo("wide.bmp", Bitmap(100, 30));
  EXPECT_EQ(logo.name, "wide.bmp");
  EXPECT_EQ(logo.path, "C:\\logos\\wide.bmp");
  EXPECT_EQ(logo.size, 8 * 30);  // the width clipped to 64 dots, the height as loaded
  EXPECT_EQ(logo.number, 1);

  // Text that is not a bitmap and a path with no file must both make the load return nothing, not
  // a logo.
  sim::PutFile("C:\\logos\\text.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'});
  EXPECT_FALSE(LoadLogoImage(2, "C:\\logos\\text.bmp", 0, 0, 0, ColourChoice::Red, 64));
  EXPECT_FALSE(LoadLogoImage(2, "C:\\logos\\missing.bmp", 0, 0, 0, ColourChoice::Red, 64));
}

TEST_F(DownloadItemsTest, OneColourItemsAreTheRecordsInListOrder) {
  AddLogo("a.bmp", TwoColourLogo(20, 12));
  AddLogo("b.bmp", TwoColourLogo(100, 10));
  const ItemBuildResult built = BuildDownloadItems(logos_, Settings(kModelTypeOneColour));
  ASSERT_TRUE(built.ok());
  ASSERT_EQ(built.items.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // Each one-colour item must be exactly the NV bit image of the prepared logo, under the logo's
    // name and in list order.
    const std::optional<Bitmap> prepared = PrepareLogo(logos_[i], Settings(1).colours, kLineWidth);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(built.items[i].name, logos_[i].name);
    EXPECT_EQ(built.items[i].data, *EncodeNvBitImage(*prepared));
  }
  EXPECT_EQ(built.items[1].data[0], 8);  // 100 dots fitted to 64: X = 8
}

TEST_F(DownloadItemsTest, ImpactItemsStartWithTheLengthTable) {
  AddLogo("a.bmp", TwoColourLogo(20, 12));
  AddLogo("b.bmp", TwoColourLogo(40, 32));
  ItemBuildSettings settings = Settings(kModelTypeImpact);
  settings.density = DotDensity::Single;
  const ItemBuildResult built = BuildDownloadItems(logos_, settings);
  ASSERT_TRUE(built.ok());
  ASSERT_EQ(built.items.size(), 3u);
  // The first item is the length table under this fixed name; one item per logo follows, so there
  // are logos + 1 items.
  EXPECT_EQ(built.items[0].name, "HeadCommnad");
  // Single density halves both sides: 10 x 6 is one band of 40 bytes, 20 x 16 two bands of 60.
  EXPECT_EQ(built.items[0].data, (Bytes{0x00, 40, 0x00, 120}));
  // Each band is 2 x width + 20 bytes: 2 x 10 + 20 = 40 for the first logo and 2 x (2 x 20 + 20) =
  // 120 for the second.
  EXPECT_EQ(built.items[1].data.size(), 40u);
  EXPECT_EQ(built.items[2].data.size(), 120u);

  // Quad density encodes the prepared bitmap as it is, with no halving, so its item equals
  // EncodeImpactQuad of PrepareLogo.
  settings.density = DotDensity::Quad;
  const ItemBuildResult quad = BuildDownloadItems(logos_, settings);
  ASSERT_TRUE(quad.ok());
  EXPECT_EQ(quad.items[1].data, *EncodeImpactQuad(*PrepareLogo(logos_[0], settings.colours, 64)));
}

TEST_F(DownloadItemsTest, SingleDensityOfALogoOneDotHighOrWideIsWhatTheHalvingGives) {
  // 20 x 1 halves to 10 x 0: an empty band stream. 1 x 20 halves to 0 x 10: two bands of no
  // columns, 20 bytes each. Neither refuses the download or its .prn file.
  AddLogo("flat.bmp", Bitmap(20, 1, kBlack));
  AddLogo("thin.bmp", Bitmap(1, 20, kBlack));
  ItemBuildSettings settings = Settings(kModelTypeImpact);
  settings.density = DotDensity::Single;
  const ItemBuildResult built = BuildDownloadItems(logos_, settings);
  // Streaming the reason shows why building refused, if it did.
  ASSERT_TRUE(built.ok()) << built.refusal->reason;
  ASSERT_EQ(built.items.size(), 3u);
  // The table gives 0 for the flat logo and 40 for the two 20-byte bands of the thin one, high
  // byte first.
  EXPECT_EQ(built.items[0].data, (Bytes{0x00, 0x00, 0x00, 40}));
  EXPECT_TRUE(built.items[1].data.empty());
  // A band of zero columns is only its fixed 20 bytes: two passes with their headers plus the feed
  // that ends the band.
  const Bytes emptyBand = {0x1B, 0x72, 0x00, 0x1B, 0x2A, 0x00, 0x00, 0x00, 0x0D,
                           0x1B, 0x72, 0x01, 0x1B, 0x2A, 0x00, 0x00, 0x00, 0x1B, 0x4A, 0x10};
  Bytes twoBands = emptyBand;
  twoBands.insert(twoBands.end(), emptyBand.begin(), emptyBand.end());
  EXPECT_EQ(built.items[2].data, twoBands);

  ASSERT_TRUE(SaveLogosAsPrn("C:\\out\\thin.prn", logos_, settings).ok());
  // Header for three items (the table counts as one), then the table bytes, then the bands; the
  // empty item adds nothing.
  Bytes expected = {0x1B, 0x67, 0x00, 0x02, 0x00, 0x00, 0x00, 40};
  expected.insert(expected.end(), twoBands.begin(), twoBands.end());
  EXPECT_EQ(sim::FileBytes("C:\\out\\thin.prn"), expected);
}

TEST_F(DownloadItemsTest, KeyCodeAndFlashItemsCarryTheLogoSize) {
  AddLogo("a.bmp", TwoColourLogo(20, 12));
  AddLogo("b.bmp", TwoColourLogo(8, 2));
  const ItemBuildResult graphics = BuildDownloadItems(logos_, Settings(kModelTypeKeyCode));
  ASSERT_TRUE(graphics.ok());
  // 20 dots round up to 3 bytes per row, times 12 rows, gives 36.
  EXPECT_EQ(graphics.items[0].size, 3 * 12);
  // Two colour planes of 36 bytes plus 19 bytes of header. Offsets 10 and 11 hold the key code,
  // left as zero in the built item.
  EXPECT_EQ(graphics.items[0].data.size(), 2 * 36 + 19u);
  EXPECT_EQ(graphics.items[0].data[10], 0x00);
  EXPECT_EQ(graphics.items[0].data[11], 0x00);

  const ItemBuildResult flash = BuildDownloadItems(logos_, Settings(kModelTypeFlashLogo));
  ASSERT_TRUE(flash.ok());
  const FlashTotals totals = SumFlashItems(flash.items);
  EXPECT_EQ(totals.count, 2u);
  // A flash block is two planes plus 7 bytes. The 8 x 2 logo has 1 byte per row, so it takes 2 x 2
  // + 7 bytes.
  EXPECT_EQ(totals.sum, (2 * 36 + 7u) + (2 * 2 + 7u));
}

TEST_F(DownloadItemsTest, RefusalsNameTheLogoAndTheReason) {
  AddLogo("ok.bmp", TwoColourLogo(8, 8));
  AddLogo("tall.bmp", Bitmap(64, 32000, kBlack));  // 4 + 4000 x 64 bytes: too large an image
  // The unsupported model type is refused without naming a logo, so its expected logo name is
  // empty.
  const struct { int type; const char* logo; const char* reason; } cases[] = {
      {kModelTypeOneColour, "tall.bmp", "NV bit image too large"},
      {kModelTypeImpact, "tall.bmp", "Impact image too large"},  // beyond the 2-byte length
      {kModelTypeUnsupported, "", "Not Support Printer"},
  };
  for (const auto& c : cases) {
    const ItemBuildResult built = BuildDownloadItems(logos_, Settings(c.type));
    ASSERT_FALSE(built.ok()) << c.type;
    // A refusal returns no items at all, not even the one for ok.bmp, which encodes without
    // trouble.
    EXPECT_TRUE(built.items.empty());
    EXPECT_EQ(built.refusal->logoName, c.logo);
    EXPECT_EQ(built.refusal->reason, c.reason);
  }
  EXPECT_EQ(BuildDownloadItems({}, Settings(1)).refusal->reason,
            "Without a bitmap file being selected.");
  // With ok.bmp's file gone, the refusal names ok.bmp and not tall.bmp, so logos are built in list
  // order and the first failure is reported.
  sim::RemoveFile(logos_[0].path);
  EXPECT_EQ(BuildDownloadItems(logos_, Settings(1)).refusal->logoName, "ok.bmp");
}

TEST_F(DownloadItemsTest, SaveWritesTheWholeFileOrNothing) {
  AddLogo("a.bmp", TwoColourLogo(20, 12));
  AddLogo("b.bmp", TwoColourLogo(8, 2));
  const std::string out = "C:\\out\\logos.prn";
  ASSERT_TRUE(SaveLogosAsPrn(out, logos_, Settings(kModelTypeOneColour)).ok());
  const ItemBuildResult built = BuildDownloadItems(logos_, Settings(kModelTypeOneColour));
  // The saved file is byte for byte what PrnContents gives for the built items.
  EXPECT_EQ(sim::FileBytes(out), PrnContents(kModelTypeOneColour, built.items).bytes);
  // Byte 2 is the record count in the one-colour header: two logos give 0x02.
  EXPECT_EQ(sim::FileBytes(out)->at(2), 0x02);

  AddLogo("tall.bmp", Bitmap(64, 32000, kBlack));
  const PrnSaveResult refused = SaveLogosAsPrn(out, logos_, Settings(kModelTypeOneColour));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.refusal->logoName, "tall.bmp");
  // A refused save leaves the earlier file as it was, not truncated or partly written.
  EXPECT_EQ(sim::FileBytes(out), PrnContents(kModelTypeOneColour, built.items).bytes);  // kept

  // Without tall.bmp the logos would build, so the only failure left is the forced write failure,
  // which must leave no file at the new path.
  logos_.pop_back();
  sim::FailWrites("C:\\out\\new.prn", true);
  EXPECT_FALSE(SaveLogosAsPrn("C:\\out\\new.prn", logos_, Settings(kModelTypeOneColour)).ok());
  EXPECT_FALSE(sim::FileBytes("C:\\out\\new.prn"));
}

}  // namespace
