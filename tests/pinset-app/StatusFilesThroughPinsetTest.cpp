// The status dialog with Pinset's own services against the virtual printer: "Save Status" and
// "Load Status" through the file dialogs and the status file on disk, a load refused for its name,
// and a set with a double-byte language that downloads the font and ends the program.
#include <string>
#include <vector>

#include "pinset/fonts/FontImages.h"
#include "pinset/protocol/PinValue.h"
#include "platform/sim/SimFiles.h"
#include "platform/sim/SimResources.h"
#include "tests/pinset-app/StatusDialogFixture.h"

namespace {

constexpr const char* kStatusPath = "C:\\P-8\\shop.sts";

// Pages the memory switch page forward with "&Next >" to the switch numbered `number`.
void GoToSwitch(ui::HeadlessDialog& switches, const std::string& number) {
  for (int i = 0; i < 7 && switches.Control(kIdcSwitchNumber).text != number; ++i) {
    ASSERT_TRUE(switches.Click(kIdcNext));
  }
  ASSERT_EQ(switches.Control(kIdcSwitchNumber).text, number);
}

class PinsetStatusFilesTest : public RunManagerTest {
 protected:
  void SetUp() override {
    RunManagerTest::SetUp();
    dialogServices = &pinsetServices;
  }
  // The entries the printer setting page shows, in the order of the lists below.
  std::vector<std::string> SettingEntries() {
    std::vector<std::string> shown;
    for (int list : {kIdcEmulationList, kIdcCodePageList, kIdcSingleByteList, kIdcPrintSpeedList, kIdcDoubleByteList}) {
      shown.push_back(Current(kPrinterSettingTab, list));
    }
    return shown;
  }
  // Chooses a pin's entry on the memory switch page: 1 "Enable" (On), 2 "Disable" (Off).
  void ChoosePin(const std::string& switchNumber, int pin, int entry) {
    ASSERT_TRUE(host->SelectTab(kIdcSettingsTab, kMemorySwitchTab));
    GoToSwitch(Page(kMemorySwitchTab), switchNumber);
    ASSERT_TRUE(Page(kMemorySwitchTab).SelectItem(kIdcPinLists[pin - 1], entry));
  }
};

TEST_F(PinsetStatusFilesTest, SaveThenLoadThroughTheFileDialogsGivesBackTheRowsAndSelections) {
  OpenAndGet();
  ASSERT_TRUE(host->SelectTab(kIdcSettingsTab, kPrinterSettingTab));
  ui::HeadlessDialog& settings = Page(kPrinterSettingTab);
  ASSERT_TRUE(settings.SelectItem(kIdcEmulationList, 3));    // "Emulation 3"
  ASSERT_TRUE(settings.SelectItem(kIdcCodePageList, 37));    // "WPC1250 (Czech)"
  ASSERT_TRUE(settings.SelectItem(kIdcSingleByteList, 2));   // "Font B (9x17)"
  ASSERT_TRUE(settings.SelectItem(kIdcPrintSpeedList, 2));   // "Print speed 2"
  ASSERT_TRUE(settings.Click(kIdcPowerSaveEnable));
  ASSERT_TRUE(settings.Type(kIdcEntranceTime, "60"));
  const std::vector<std::string> chosen = SettingEntries();
  // Two pins of the kept rows that no setting of the page writes.
  ChoosePin("1", 5, 1);
  ChoosePin("11", 5, 1);
  const SwitchTable saved = dialog->Record().switches;

  const size_t sentBefore = Wire().size();
  host->Script().fileAnswers.push_back({kStatusPath});
  ASSERT_TRUE(host->Click(kIdcSaveStatus));
  EXPECT_EQ(host->Script().fileRequests.back().title, "Save current status");
  const std::optional<std::vector<uint8_t>> file = sim::FileBytes(kStatusPath);
  ASSERT_TRUE(file.has_value());
  ASSERT_EQ(file->size(), 316u);
  EXPECT_EQ((*file)[292], 3) << "emulation position";
  EXPECT_EQ((*file)[296], 37) << "code page position";
  EXPECT_EQ((*file)[304], 1) << "power save enabled";
  EXPECT_EQ((*file)[308], 60) << "entrance time";

  // Everything back to the defaults, and two pins the file does not keep changed.
  ASSERT_TRUE(host->Click(kIdcInitializeStatus));
  ChoosePin("3", 4, 1);
  ChoosePin("5", 3, 1);
  EXPECT_NE(SettingEntries(), chosen);

  host->Script().fileAnswers.push_back({kStatusPath});
  ASSERT_TRUE(host->Click(kIdcLoadStatus));
  EXPECT_EQ(host->Script().fileRequests.back().title, "Load saved status");
  EXPECT_EQ(Wire().size(), sentBefore) << "saving or loading sent something";
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Success to get status of printer."}));

  const SwitchTable& table = dialog->Record().switches;
  for (int number : {1, 2, 11, 12}) EXPECT_EQ(RowOf(table, number), RowOf(saved, number)) << "switch " << number;
  EXPECT_EQ(PinOf(table, 1, 5), On);
  EXPECT_EQ(PinOf(table, 11, 5), On);
  EXPECT_EQ(PinOf(table, 3, 4), On) << "switch 3 is not in the file";
  EXPECT_EQ(PinOf(table, 5, 3), On) << "switch 5 is not in the file";
  EXPECT_EQ(PinOf(table, 3, 2), On) << "emulation 3 applied";
  EXPECT_EQ(PinOf(table, 4, 3), On) << "font B applied";
  // The page shows the file's entries; the double-byte list keeps the one "Initialize Status" chose.
  std::vector<std::string> expected = chosen;
  expected.back() = "[Single Byte Font]";
  EXPECT_EQ(SettingEntries(), expected);
  EXPECT_TRUE(OnPage(kPrinterSettingTab, kIdcPowerSaveEnable).checked);
  EXPECT_EQ(OnPage(kPrinterSettingTab, kIdcEntranceTime).text, "60");
  for (int id : {kIdcEmulationList, kIdcCodePageList, kIdcPrintSpeedList, kIdcEntranceTime}) {
    EXPECT_TRUE(OnPage(kPrinterSettingTab, id).enabled) << id;
  }
  EXPECT_EQ(EnabledButtons(), kAllButtons);

  // A set writes what was loaded into the printer (pin 8 first).
  ASSERT_TRUE(host->Click(kIdcSetStatus));
  EXPECT_EQ(Switch(1), "00010001");
  EXPECT_EQ(Switch(2), "00100100");
  EXPECT_EQ(Switch(3), "00001010");
  EXPECT_EQ(Switch(4), "00000100");
  EXPECT_EQ(Switch(5), "00000100");
  EXPECT_EQ(Switch(11), "00010000");
}

TEST_F(PinsetStatusFilesTest, ALoadCancelledOrRefusedForItsNameChangesNothing) {
  sim::PutFile("C:\\P-8\\STATUS.STS", std::vector<uint8_t>(316, 1));
  OpenAndGet();
  ASSERT_TRUE(host->SelectTab(kIdcSettingsTab, kPrinterSettingTab));
  ASSERT_TRUE(Page(kPrinterSettingTab).SelectItem(kIdcEmulationList, 4));
  const SwitchTable before = dialog->Record().switches;
  const std::vector<std::string> shown = SettingEntries();
  const struct {
    const char* answer;  // empty: Cancel
    std::vector<std::string> messages;
  } cases[] = {
      {"", {}},
      {"C:\\P-8\\STATUS.STS", {"Wrong format files loaded."}},
  };
  for (const auto& c : cases) {
    sim::ResetMessageBoxes();
    host->Script().fileAnswers.push_back({c.answer});
    ASSERT_TRUE(host->Click(kIdcLoadStatus));
    EXPECT_EQ(Messages(), c.messages) << c.answer;
    EXPECT_EQ(dialog->Record().switches.rows, before.rows) << c.answer;
    EXPECT_EQ(SettingEntries(), shown) << c.answer;
  }
  EXPECT_EQ(sim::MessageBoxes().back().caption, "Warning");
}

TEST_F(PinsetStatusFilesTest, ASetWithADoubleByteLanguageDownloadsTheFontAndEndsTheProgram) {
  // A small image under the BIG5 resource: the real header with 20 blocks of font data.
  FontImageInfo small = *FontNamed("BIG5");
  small.blockCount = 20;
  sim::PutResource("BIN", small.resourceId, BuildFontImage(small));
  OpenMainConnected();
  std::string languageShown;
  mainHost->Script().modalSteps.push_back([&](ui::HeadlessDialog& status) {
    status.AdvanceClock(kFirstConnectionMs);
    ASSERT_TRUE(status.Click(kIdcGetStatus));
    ASSERT_TRUE(status.SelectTab(kIdcSettingsTab, kPrinterSettingTab));
    ui::HeadlessDialog& settings = status.Page(kIdcSettingsTab, kPrinterSettingTab);
    ASSERT_TRUE(settings.SelectItem(kIdcDoubleByteList, 4));  // "BIG5(Traditional Chinese)"
    ASSERT_TRUE(status.Click(kIdcSetStatus));
    for (int i = 0; i < 100 && status.IsOpen(); ++i) status.AdvanceClock(10);
    languageShown = settings.Control(kIdcLanguage).text;
    EXPECT_EQ(status.Result(), ui::kIdOk);
  });
  ASSERT_TRUE(mainHost->Click(kIdcRunManager));

  EXPECT_TRUE(printer.State().fontInstalled);
  EXPECT_EQ(printer.State().font.blockCount, 20);
  EXPECT_EQ(printer.State().font.dataBytes, 20u * 256u);
  EXPECT_EQ(Switch(12), "00000010");
  EXPECT_EQ(languageShown, "DOWNLOADED FONT") << "the texts were not read again after the stream";
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Printer is connected.", "Success to get status of printer.",
                            "Success to Change the Firmware,\n And Now Start Font Download!\r\nWhen download is "
                            "finished, Pinset is closed.",
                            "Success to Download Font!, And Reboot Printer"}));
  EXPECT_FALSE(mainHost->IsOpen()) << "the program did not end";
}

}  // namespace
