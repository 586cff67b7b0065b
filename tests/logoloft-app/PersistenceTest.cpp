// The logo list in the registry: the stored form, the round trip through the main window, the
// restore rules, and the registry access object over the simulated registry.
#include <gtest/gtest.h>

#include "logoloft/list/LogoListStore.h"
#include "logoloft/app/LogoloftIds.h"
#include "platform/os/Registry.h"
#include "platform/sim/SimRegistry.h"
#include "tests/logoloft-app/MainWindowFixture.h"

using namespace logoloft;

namespace {

using Strings = std::vector<std::string>;

// The cases show the last four comma-separated fields are the settings (hue, R value, L value,
// colour choice) and everything before them is the path, so commas inside a path survive. Parsing
// rejects a hue of 361, a value of 256, a choice of 4, a hue that is not three digits wide, and an
// empty path; 360, 255 and choice 3 are still accepted.
TEST(LogoListStoreTest, StoredTextHasFixedWidthSettingsAfterThePath) {
  LogoImage logo;
  logo.path = "C:\\logos\\shop.bmp";
  logo.hueAngle = 0;
  logo.rValue = 100;
  logo.lValue = 100;
  // Hue 0 is written zero-padded as "000", and the final 0 is the colour-choice field.
  EXPECT_EQ(FormatStoredLogo(logo), "C:\\logos\\shop.bmp,000,100,100,0");
  const struct {
    const char* text;
    bool ok;
    const char* path;
  } cases[] = {
      {"C:\\logos\\shop.bmp,120,100,080,1", true, "C:\\logos\\shop.bmp"},
      {"C:\\a,b\\logo,1.bmp,360,255,000,3", true, "C:\\a,b\\logo,1.bmp"},
      {"C:\\x.bmp,361,100,100,0", false, ""},
      {"C:\\x.bmp,000,256,100,0", false, ""},
      {"C:\\x.bmp,000,100,100,4", false, ""},
      {"C:\\x.bmp,0,100,100,0", false, ""},
      {",000,100,100,0", false, ""},
  };
  for (const auto& c : cases) {
    const std::optional<StoredLogo> parsed = ParseStoredLogo(c.text);
    ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->path, c.path);
    }
  }
  // The fields map in order: "080" is the L value read back as 80, and choice digit 1 is
  // ColourChoice::Green.
  const StoredLogo s = *ParseStoredLogo("C:\\logos\\shop.bmp,120,100,080,1");
  EXPECT_EQ(s.hueAngle, 120);
  EXPECT_EQ(s.lValue, 80);
  EXPECT_EQ(s.colourChoice, ColourChoice::Green);
}

class PersistenceTest : public MainWindowTest {
 protected:
  // Model type 2 with DOWNMAX 10 and 256 KB; the third bitmap's path contains a comma, to exercise
  // the stored form's path handling.
  void SetUp() override {
    MainWindowTest::SetUp();
    PutInf(2, 10, 256);
    for (const char* p : {"C:\\one.bmp", "C:\\two.bmp", "C:\\th,ree.bmp"}) PutBitmap(p, 16, 8);
  }
  // The registry is written when the window ends on EXIT, as the failing-registry test shows. Host
  // and window are both released so that the next Open() builds them from scratch and restores
  // from the store.
  void CloseWindow() {
    host->Click(kIdcExit);
    host.reset();
    window.reset();
  }
  Strings StoredNames() const { return sim::RegistryValueNames(kLogoListKey); }
  std::string Stored(const char* name) const {
    return sim::GetRegistryString(kLogoListKey, name).value_or("<missing>");
  }
};

// Row 2 (th,ree.bmp) gets Green, giving hue 120 and choice 1. Removing row 1 (two.bmp) leaves two
// entries, stored as image001 and image002 with no gap. The lookup of "IMAGE001" works because
// value names match regardless of case.
TEST_F(PersistenceTest, RoundTripKeepsOrderSettingsAndPathsWithCommas) {
  Open();
  OpenFiles({"C:\\one.bmp", "C:\\two.bmp", "C:\\th,ree.bmp"});
  host->SelectRows(kIdcLogoList, {2});
  host->Click(kIdcGreen);
  host->SelectRows(kIdcLogoList, {1});
  host->Click(kIdcRemove);
  CloseWindow();
  EXPECT_EQ(StoredNames(), (Strings{"image001", "image002"}));
  EXPECT_EQ(Stored("IMAGE001"), "C:\\one.bmp,000,100,100,0");
  EXPECT_EQ(Stored("image002"), "C:\\th,ree.bmp,120,100,100,1");
  // Every registry key opened while saving has been closed again.
  EXPECT_EQ(sim::OpenRegistryKeyCount(), 0);

  Open();
  EXPECT_EQ(Column(1), (Strings{"one.bmp", "th,ree.bmp"}));
  EXPECT_EQ(window->Logos().Entries()[1].hueAngle, 120);
  EXPECT_EQ(window->Logos().Entries()[1].colourChoice, ColourChoice::Green);
  // The remove confirmation is the only box shown across both runs.
  EXPECT_EQ(Messages(), (Strings{"Do you want to remove all of selection?"})) << "nothing failed to load";
}

// image001 and image004 load. Two entries that cannot be loaded each show "Failed to load image
// file!" and are skipped. image005 holds a DWORD rather than text, and the restore ends there, so
// the second two.bmp in image006 never appears. Closing then rewrites the store with just the two
// loaded entries, renumbered.
TEST_F(PersistenceTest, RestoreStopsAtAGapAndDropsWhatCannotBeLoaded) {
  sim::PutRegistryString(kLogoListKey, "image001", "C:\\one.bmp,000,100,100,0");
  sim::PutRegistryString(kLogoListKey, "image002", "C:\\gone.bmp,000,100,100,0");
  sim::PutRegistryString(kLogoListKey, "image003", "garbage");
  sim::PutRegistryString(kLogoListKey, "image004", "C:\\two.bmp,000,100,100,0");
  sim::PutRegistryValue(kLogoListKey, "image005", {os::kRegDword, {1, 0, 0, 0}});
  sim::PutRegistryString(kLogoListKey, "image006", "C:\\two.bmp,000,100,100,0");
  Open();
  EXPECT_EQ(Column(1), (Strings{"one.bmp", "two.bmp"}));
  EXPECT_EQ(Messages(), (Strings{"Failed to load image file!", "Failed to load image file!"}));
  CloseWindow();
  EXPECT_EQ(StoredNames(), (Strings{"image001", "image002"}));
}

// DOWNMAX 1 lets only the first stored entry in, and the second is refused with the list-full
// text. After Reset empties the list, closing leaves no stored values at all.
TEST_F(PersistenceTest, RestoreAppliesTheListLimitsAndAnEmptyListClearsTheStore) {
  PutInf(2, 1, 256);
  sim::PutRegistryString(kLogoListKey, "image001", "C:\\one.bmp,000,100,100,0");
  sim::PutRegistryString(kLogoListKey, "image002", "C:\\two.bmp,000,100,100,0");
  Open();
  EXPECT_EQ(Column(1), (Strings{"one.bmp"}));
  EXPECT_EQ(Messages(), (Strings{"Don't Read files any more!"}));
  host->Click(kIdcReset);
  CloseWindow();
  EXPECT_TRUE(StoredNames().empty());
}

// When registry writes fail at close, no box is shown and nothing is stored, so the next start
// opens with an empty list and no messages.
TEST_F(PersistenceTest, AFailingRegistryLosesTheListSilently) {
  Open();
  OpenFiles({"C:\\one.bmp"});
  sim::FailRegistryWrites(true);
  CloseWindow();
  sim::FailRegistryWrites(false);
  EXPECT_TRUE(StoredNames().empty());
  Open();
  EXPECT_TRUE(Column(0).empty());
  EXPECT_TRUE(Messages().empty());
}

// Key paths and value names match without regard to case. ReadDword takes the bytes low first:
// 0x00,0x96,0,0 gives 0x9600, which is 38400. Reading text from a DWORD, a DWORD from text, or a
// missing value all yield nothing.
TEST(RegistryAccessTest, ValuesByTypeOverCaseInsensitiveKeys) {
  sim::ResetRegistry();
  const printerlink::RegistryAccess registry;
  EXPECT_TRUE(registry.WriteValue("SOFTWARE\\Varrick\\P-8\\PSP\\Custom", "Port",
                                  printerlink::RegistryValueBuffer::FromText("COM3")));
  sim::PutRegistryValue("software\\varrick\\p-8\\psp\\custom", "BaudRate", {os::kRegDword, {0x00, 0x96, 0, 0}});
  sim::PutRegistryValue("Software\\Varrick\\P-8\\PSP\\Custom", "Big", {os::kRegDwordBigEndian, {1, 2, 3, 4}});
  const std::string key = "Software\\VARRICK\\p-8\\PSP\\Custom";
  EXPECT_EQ(registry.ReadText(key, "PORT"), "COM3");
  EXPECT_EQ(registry.ReadDword(key, "baudrate"), 38400u);
  EXPECT_EQ(registry.ReadDword(key, "Big"), 0x04030201u);
  EXPECT_FALSE(registry.ReadDword(key, "Port"));
  EXPECT_FALSE(registry.ReadText(key, "BaudRate"));
  EXPECT_FALSE(registry.ReadText(key, "Missing"));
  EXPECT_TRUE(registry.HasContent("Software\\Varrick"));
  EXPECT_FALSE(registry.HasContent("Software\\Nobody"));
  // A key that still has subkeys is not deleted. Deleting a leaf key takes its values with it, so
  // the Port read afterwards fails.
  EXPECT_FALSE(registry.DeleteSubKey("Software\\Varrick", "P-8")) << "a key with subkeys stays";
  EXPECT_TRUE(registry.DeleteSubKey("Software\\Varrick\\P-8\\PSP", "Custom"));
  EXPECT_FALSE(registry.ReadText(key, "Port"));
  EXPECT_EQ(sim::OpenRegistryKeyCount(), 0);
}

// "abcdef" is stored with its terminating zero, so 7 bytes are needed. A 3-byte buffer gets the
// more-data result, and size is set to that need. A handle closed once is invalid on the second
// close.
TEST(RegistryAccessTest, QueryReportsTheSizeNeededForASmallBuffer) {
  sim::ResetRegistry();
  sim::PutRegistryString("Software\\K", "V", "abcdef");
  os::RegKey key = 0;
  ASSERT_EQ(os::RegOpenKeyExA(os::kHkeyLocalMachine, "software\\k", os::kKeyRead, key), os::kErrorSuccess);
  uint8_t small[3];
  uint32_t size = sizeof small;
  EXPECT_EQ(os::RegQueryValueExA(key, "v", nullptr, small, &size), os::kErrorMoreData);
  EXPECT_EQ(size, 7u);
  EXPECT_EQ(os::RegCloseKey(key), os::kErrorSuccess);
  EXPECT_EQ(os::RegCloseKey(key), os::kErrorInvalidHandle);
}

}  // namespace
