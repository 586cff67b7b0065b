// The two setting pages inside the status dialog: the memory switch page's labels, lists and locks
// page by page and the pins its choices send; the printer setting page's lists derived from what
// the printer holds, the double-byte font's hold on the code page, and the selections that "Load
// Status" applies and "Save Status" takes.
#include <algorithm>
#include <string>

#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/SettingExchanges.h"
#include "pinset/protocol/UserSettingCommands.h"
#include "tests/pinset-app/StatusDialogFixture.h"

namespace {

// Goes to `page` of the memory switch page with "&Next >" from page 1.
void GoToPage(ui::HeadlessDialog& switches, int page) {
  // Page 7 shows switch 11 and pages 1 to 6 show their own number; a Next click that fails, as on
  // page 7, stops the helper through ASSERT, which returns from the helper only, not from the
  // calling test.
  while (switches.Control(kIdcSwitchNumber).text != (page == 7 ? "11" : std::to_string(page))) {
    ASSERT_TRUE(switches.Click(kIdcNext)) << "page " << page;
  }
}

// One row of the switch page: the label, list entries and enabled state expected for `pin` of
// `page`.
struct PinCase {
  int page;
  int pin;
  const char* label;
  std::vector<std::string> list;
  bool editable;
};

class MemorySwitchPinTest : public StatusDialogTest, public ::testing::WithParamInterface<PinCase> {};

TEST_P(MemorySwitchPinTest, ShowsItsLabelListAndLock) {
  const PinCase& c = GetParam();
  OpenAndGet();
  ui::HeadlessDialog& switches = Page(kMemorySwitchTab);
  GoToPage(switches, c.page);
  // Labels and lists are indexed by pin minus one, so pin 1 is kIdcPinLabels[0].
  EXPECT_EQ(switches.Control(kIdcPinLabels[c.pin - 1]).text, c.label);
  EXPECT_EQ(switches.Control(kIdcPinLists[c.pin - 1]).items, c.list);
  EXPECT_EQ(switches.Control(kIdcPinLists[c.pin - 1]).enabled, c.editable);
  // The printer sent "0" for every pin: each list shows the entry of Off.
  EXPECT_EQ(switches.Control(kIdcPinLists[c.pin - 1]).currentItem, 2);
  // Back is locked only on page 1 and Next only on the last page, 7.
  EXPECT_EQ(switches.Control(kIdcBack).enabled, c.page != 1);
  EXPECT_EQ(switches.Control(kIdcNext).enabled, c.page != 7);
}

// Position 0 is "No Change", 1 "Enable" and 2 "Disable"; pins 7.6 and 7.8 swap the last two.
const std::vector<std::string> kStandard = {"No Change", "Enable", "Disable"};

INSTANTIATE_TEST_SUITE_P(
    PinTable, MemorySwitchPinTest,
    ::testing::Values(PinCase{1, 1, "Print Speed (Set in Printer Setting Tab)", kStandard, false},
                      PinCase{1, 2, "Print Speed (Set in Printer Setting Tab)", kStandard, false},
                      PinCase{1, 3, "[PIN 3] Reserved", kStandard, true},
                      PinCase{2, 1, "[PIN 1] Specification for Destination",
                              {"No Change", "Double byte Country", "Single byte Country"}, false},
                      PinCase{2, 2, "[PIN 2] Reserved", kStandard, true},
                      PinCase{2, 8, "Codepage(Set in Printer Setting Tab)", kStandard, false},
                      PinCase{3, 3, "Select Emulation (Set in Printer Setting Tab)", kStandard, false},
                      PinCase{3, 4, "[PIN 4] Reserved", kStandard, true},
                      PinCase{4, 1, "Swap font B and C", {"No Change", "Font B(9x24)", "Font B(9x17)"}, true},
                      PinCase{4, 4, "Single byte Font election(Set in Printer Setting Tab)", kStandard, false},
                      PinCase{5, 3, "[PIN 3] Two-Color Support", kStandard, true},
                      PinCase{6, 1, "[PIN 1] Auto generate pulse to internal Buzzer", kStandard, true},
                      PinCase{6, 2, "[PIN 2] Auto Internal buzzer control", {"No Change", "1 time", "3 times"}, true},
                      PinCase{6, 4, "[PIN 4] Auto external buzzer after cutting", kStandard, true},
                      PinCase{7, 5, "[PIN 5] Reserved", kStandard, true},
                      PinCase{7, 6, "[PIN 6] Reserved", {"No Change", "Disable", "Enable"}, true},
                      PinCase{7, 8, "[PIN 8] Reserved", {"No Change", "Disable", "Enable"}, true}),
    [](const ::testing::TestParamInfo<PinCase>& info) {
      // Test names read as "Page2Pin8" from the page and pin.
      return "Page" + std::to_string(info.param.page) + "Pin" + std::to_string(info.param.pin);
    });

struct ChoiceCase {
  const char* name;
  int page;
  int pin;
  // The sent character follows the position, not the label: position 1 sends '1', 2 sends '0' and
  // 0 sends '2', whether position 1 reads "Disable" or "Font B(9x24)".
  int position;
  char sent;  // the pin's character in the next set command
};

class MemorySwitchChoiceTest : public StatusDialogTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MemorySwitchChoiceTest, IsSentByTheNextSet) {
  const ChoiceCase& c = GetParam();
  OpenAndGet();
  ui::HeadlessDialog& switches = Page(kMemorySwitchTab);
  GoToPage(switches, c.page);
  ASSERT_TRUE(switches.SelectItem(kIdcPinLists[c.pin - 1], c.position));
  // Page 7 holds switch 11, so the head searched for ends in 11 there.
  const uint8_t number = static_cast<uint8_t>(c.page == 7 ? 11 : c.page);
  const size_t before = Wire().size();
  ASSERT_TRUE(host->Click(kIdcSetStatus));
  const std::vector<uint8_t> wire = Wire();
  // Only the bytes written after `before` count, so the traffic of the earlier Get cannot match.
  const std::vector<uint8_t> sent(wire.begin() + static_cast<long>(before), wire.end());
  // The seven bytes searched for end with the switch number; the eight pin characters that follow
  // run from pin 8 down to pin 1.
  const std::vector<uint8_t> head = {0x1D, 0x28, 0x45, 0x0A, 0x00, 0x03, number};
  const auto at = std::search(sent.begin(), sent.end(), head.begin(), head.end());
  ASSERT_NE(at, sent.end());
  // Pin p sits at offset 7 + (8 - p) from the head: pin 8 at 7, pin 6 at 9, pin 1 at 14.
  EXPECT_EQ(static_cast<char>(*(at + 7 + (8 - c.pin))), c.sent);
  // A neighbouring pin, pin 2 when pin 1 is tested and pin 1 otherwise, must still send the loaded
  // '0'.
  EXPECT_EQ(static_cast<char>(*(at + 7 + (8 - (c.pin == 1 ? 2 : 1)))), '0') << "another pin changed";
}

INSTANTIATE_TEST_SUITE_P(Choices, MemorySwitchChoiceTest,
                         ::testing::Values(ChoiceCase{"Switch11Pin6Disable", 7, 6, 1, '1'},
                                           ChoiceCase{"Switch11Pin5Disable", 7, 5, 2, '0'},
                                           ChoiceCase{"Switch6Pin2ThreeTimes", 6, 2, 2, '0'},
                                           ChoiceCase{"Switch4Pin1FontB9x24", 4, 1, 1, '1'},
                                           ChoiceCase{"Switch5Pin3NoChange", 5, 3, 0, '2'}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(StatusDialogTest, PrintSpeedPinsChangeOnTheSettingTabAndShowOnTheSwitchPageNextTime) {
  OpenAndGet();
  ui::HeadlessDialog& switches = Page(kMemorySwitchTab);
  // The print speed list lives on the printer setting tab, so that tab is shown before choosing.
  ASSERT_TRUE(host->SelectTab(kIdcSettingsTab, kPrinterSettingTab));
  ASSERT_TRUE(Page(kPrinterSettingTab).SelectItem(kIdcPrintSpeedList, 2));  // "Print speed 2": 1.1 On
  EXPECT_EQ(switches.Control(kIdcPinLists[0]).currentItem, 2) << "the hidden page changed before it was shown";
  ASSERT_TRUE(host->SelectTab(kIdcSettingsTab, kMemorySwitchTab));
  // Speed 2 puts pin 1.1 at position 1 and leaves pin 1.2 at position 2.
  EXPECT_EQ(switches.Control(kIdcPinLists[0]).currentItem, 1);
  EXPECT_EQ(switches.Control(kIdcPinLists[1]).currentItem, 2);
  EXPECT_FALSE(switches.Control(kIdcPinLists[0]).enabled);
}

TEST_F(StatusDialogTest, LockingShowsSwitch1WhateverThePage) {
  OpenAndGet();
  ui::HeadlessDialog& switches = Page(kMemorySwitchTab);
  // Pin 3 of switch 1 is chosen on page 1 before moving away to page 4.
  ASSERT_TRUE(switches.SelectItem(kIdcPinLists[2], 1));  // switch 1 pin 3: Enable
  GoToPage(switches, 4);
  // The set is clicked against a printer that does not answer; the switch page then shows switch 1
  // with every list and both page buttons locked.
  printer.Faults().silent = true;
  ASSERT_TRUE(host->Click(kIdcSetStatus));
  for (int pin = 1; pin <= 8; ++pin) {
    const ui::HeadlessControl& list = switches.Control(kIdcPinLists[pin - 1]);
    EXPECT_EQ(switches.Control(kIdcPinLabels[pin - 1]).text, "[PIN " + std::to_string(pin) + "] Reserved");
    EXPECT_EQ(list.items, kStandard);
    // Pin 3 keeps the Enable chosen before; the other pins keep their loaded Off.
    EXPECT_EQ(list.currentItem, pin == 3 ? 1 : 2) << pin;
    EXPECT_FALSE(list.enabled);
  }
  EXPECT_FALSE(switches.Control(kIdcBack).enabled);
  EXPECT_FALSE(switches.Control(kIdcNext).enabled);
}

// What the printer holds, and how the printer setting page shows it after "Get Status".
struct HeldCase {
  const char* name;
  std::vector<std::pair<int, const char*>> switches;  // switch, pins 8 to 1 as the printer sends them
  std::string codePage, printSpeed, emulation, singleByteFont;
};

class SettingPageLoadTest : public StatusDialogTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(SettingPageLoadTest, DerivesEveryListFromThePins) {
  const HeldCase& c = GetParam();
  Open();
  SwitchTable seed;
  // Every row starts Off, and only the switches the case lists are overwritten.
  for (auto& row : seed.rows) row.fill(Off);
  for (const auto& [number, pins] : c.switches) {
    // The string runs from pin 8 to pin 1, so pin p is character 8 - p; "00000100" sets pin 3
    // alone.
    for (int pin = 1; pin <= 8; ++pin) PinOf(seed, number, pin) = PinFromCharacter(static_cast<uint8_t>(pins[8 - pin]));
  }
  // The seed is written to the printer over the link before the dialog reads it, with power save
  // on and an entrance time of 100.
  SetStatus(link, seed, {true, 100}, Progress{});
  // The clock is moved past kFirstConnectionMs before Get Status, as the Run Manager test does
  // too.
  host->AdvanceClock(kFirstConnectionMs);
  ASSERT_TRUE(host->Click(kIdcGetStatus));
  EXPECT_EQ(Current(kPrinterSettingTab, kIdcCodePageList), c.codePage);
  EXPECT_EQ(Current(kPrinterSettingTab, kIdcPrintSpeedList), c.printSpeed);
  EXPECT_EQ(Current(kPrinterSettingTab, kIdcEmulationList), c.emulation);
  EXPECT_EQ(Current(kPrinterSettingTab, kIdcSingleByteList), c.singleByteFont);
  EXPECT_EQ(Current(kPrinterSettingTab, kIdcDoubleByteList), "No Change");  // not derived from the pins
  EXPECT_TRUE(OnPage(kPrinterSettingTab, kIdcPowerSaveEnable).checked);
  EXPECT_EQ(OnPage(kPrinterSettingTab, kIdcEntranceTime).text, "100");
  for (int id : {kIdcCodePageList, kIdcPrintSpeedList, kIdcEmulationList, kIdcSingleByteList, kIdcDoubleByteList,
                 kIdcPowerSaveDisable, kIdcEntranceTime}) {
    EXPECT_TRUE(OnPage(kPrinterSettingTab, id).enabled) << id;
  }
  // The six selections are remembered.
  EXPECT_EQ(dialog->Record().entranceTime, 100);
  EXPECT_EQ(dialog->Record().powerSaveEnabled, 1);
  // The code page position is checked against the list's own current item rather than a fixed
  // number.
  EXPECT_EQ(dialog->Record().codePagePosition, OnPage(kPrinterSettingTab, kIdcCodePageList).currentItem);
}

// In Czech, "00100100" on switch 2 sets pins 2.3 and 2.6, and its speed list shows empty text
// since no entry matches; in Korean, pin 12.1 together with 2.1 turns the code page to "No
// Change".
INSTANTIATE_TEST_SUITE_P(
    Held, SettingPageLoadTest,
    ::testing::Values(HeldCase{"AllOff", {}, "PC437 (USA: Standard Europe)", "Print speed 3 [Default]",
                               "Emulation 1 [Default]", "Font A (12x24)"},
                      // Pin 1.3 alone reads as speed position 5, which the list cannot show.
                      HeldCase{"Czech",
                               {{2, "00100100"}, {1, "00000100"}, {3, "00000011"}, {4, "00001000"}},
                               "WPC1250 (Czech)",
                               "",
                               "Emulation 4",
                               "Font C (9x24)"},
                      // A double-byte language reads the code page as "No Change".
                      HeldCase{"Korean", {{2, "00100101"}, {12, "00000001"}, {1, "00000001"}, {3, "00000100"}},
                               "No Change", "Print speed 2", "Emulation 5", "Font A (12x24)"}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return info.param.name; });

TEST_F(StatusDialogTest, ADoubleByteLanguageHoldsTheCodePageAtNoChangeUntilNoChangeIsChosen) {
  OpenAndGet();
  ASSERT_TRUE(host->SelectTab(kIdcSettingsTab, kPrinterSettingTab));
  ui::HeadlessDialog& settings = Page(kPrinterSettingTab);
  // The code page is chosen first so that its pin 2.6 is On when the double-byte language arrives.
  ASSERT_TRUE(settings.SelectItem(kIdcCodePageList, 5));  // v = 4: pin 2.6
  ASSERT_TRUE(settings.SelectItem(kIdcDoubleByteList, 2));  // "KS5601(Korean)"
  // The code page list is both moved to "No Change" and locked while a double-byte language is
  // chosen.
  EXPECT_EQ(Current(kPrinterSettingTab, kIdcCodePageList), "No Change");
  EXPECT_FALSE(OnPage(kPrinterSettingTab, kIdcCodePageList).enabled);
  const SwitchTable& table = dialog->Record().switches;
  // The language sets pins 12.1 and 2.1 while the code page pins keep what the list set, 2.6 On
  // and 2.4 Off.
  EXPECT_EQ(PinOf(table, 12, 1), On);
  EXPECT_EQ(PinOf(table, 2, 1), On);
  EXPECT_EQ(PinOf(table, 2, 4), Off) << "the code page pins kept their values";
  EXPECT_EQ(PinOf(table, 2, 6), On);
  EXPECT_EQ(dialog->Record().doubleByteFontCode, 2);

  // Choosing "No Change" unlocks the code page and returns switch 12 and pin 2.1 to their loaded
  // Off; pin 2.6 is back to Off too, so the earlier code page choice is not kept.
  ASSERT_TRUE(settings.SelectItem(kIdcDoubleByteList, 0));  // "No Change"
  EXPECT_TRUE(OnPage(kPrinterSettingTab, kIdcCodePageList).enabled);
  EXPECT_EQ(PinOf(table, 12, 1), Off) << "switch 12 goes back to what was loaded";
  EXPECT_EQ(PinOf(table, 2, 1), Off);
  EXPECT_EQ(PinOf(table, 2, 6), Off);
}

TEST_F(StatusDialogTest, LoadAppliesTheSelectionsAsChoicesAndLeavesSwitches3To6) {
  OpenAndGet();
  // One Next from page 1, then GoToPage walks on to page 5.
  ASSERT_TRUE(Page(kMemorySwitchTab).Click(kIdcNext));
  GoToPage(Page(kMemorySwitchTab), 5);
  ASSERT_TRUE(Page(kMemorySwitchTab).SelectItem(kIdcPinLists[2], 1));  // switch 5 pin 3: On
  StatusRecord file;
  // The file has every pin On, so any pin that stays Off shows where the file was not applied.
  for (auto& row : file.switches.rows) row.fill(On);
  file.doubleByteFontCode = 3;
  file.emulationPosition = 3;
  file.codePagePosition = 0;
  file.singleByteFontPosition = 2;
  file.powerSaveEnabled = 1;
  file.entranceTime = 30;
  file.printSpeedPosition = 2;
  // Load Status reads this record from the recording services.
  services.fileToLoad = file;
  ASSERT_TRUE(host->Click(kIdcLoadStatus));

  const SwitchTable& table = dialog->Record().switches;
  // Switches 3 to 6 are not taken from the file: 5.3 keeps the page's change, and 5.1 and 6.1 stay
  // at the loaded Off.
  EXPECT_EQ(PinOf(table, 5, 3), On) << "the page's change to switch 5 was lost";
  EXPECT_EQ(PinOf(table, 5, 1), Off);
  EXPECT_EQ(PinOf(table, 6, 1), Off);
  // Emulation 3 on 3.1 to 3.3 (row 3 itself is not in the file), "No Change" code page on 2.3 to
  // 2.8, font B on 4.3 and 4.4, speed 2 on 1.1 and 1.2; the file's other pins as the file has them.
  EXPECT_EQ((std::vector<int32_t>{PinOf(table, 3, 1), PinOf(table, 3, 2), PinOf(table, 3, 3), PinOf(table, 3, 4)}),
            (std::vector<int32_t>{Off, On, Off, Off}));
  // Code page position 0 is "No Change", which puts Keep on pins 2.3 to 2.8.
  for (int pin = 3; pin <= 8; ++pin) EXPECT_EQ(PinOf(table, 2, pin), Keep) << pin;
  EXPECT_EQ(PinOf(table, 2, 2), On);
  EXPECT_EQ(PinOf(table, 4, 3), On);
  EXPECT_EQ(PinOf(table, 4, 4), Off);
  // Speed position 2 sets 1.1 On and 1.2 Off; pin 1.3 and switch 11 come from the file.
  EXPECT_EQ(PinOf(table, 1, 1), On);
  EXPECT_EQ(PinOf(table, 1, 2), Off);
  EXPECT_EQ(PinOf(table, 1, 3), On);
  EXPECT_EQ(PinOf(table, 11, 8), On);
  EXPECT_EQ(dialog->Record().doubleByteFontCode, 3);
  EXPECT_TRUE(OnPage(kPrinterSettingTab, kIdcPowerSaveEnable).checked);
  EXPECT_EQ(OnPage(kPrinterSettingTab, kIdcEntranceTime).text, "30");
  EXPECT_EQ(Current(kPrinterSettingTab, kIdcEmulationList), "Emulation 3");
  EXPECT_EQ(Current(kPrinterSettingTab, kIdcDoubleByteList), "No Change") << "the double-byte list moved";
  // The switch page shows the loaded table at its page.
  EXPECT_EQ(OnPage(kMemorySwitchTab, kIdcSwitchNumber).text, "5");
  EXPECT_EQ(OnPage(kMemorySwitchTab, kIdcPinLists[2]).currentItem, 1);
}

TEST_F(StatusDialogTest, SaveTakesTheSixSelectionsFromTheSettingPage) {
  OpenAndGet();
  ASSERT_TRUE(host->SelectTab(kIdcSettingsTab, kPrinterSettingTab));
  ui::HeadlessDialog& settings = Page(kPrinterSettingTab);
  ASSERT_TRUE(settings.SelectItem(kIdcEmulationList, 3));
  ASSERT_TRUE(settings.SelectItem(kIdcSingleByteList, 2));
  ASSERT_TRUE(settings.SelectItem(kIdcPrintSpeedList, 3));
  ASSERT_TRUE(settings.SelectItem(kIdcCodePageList, 9));
  // The power save radio button is clicked rather than set, so the page handles it as a user
  // choice.
  ASSERT_TRUE(settings.Click(kIdcPowerSaveEnable));
  ASSERT_TRUE(settings.Type(kIdcEntranceTime, "99"));
  ASSERT_TRUE(host->Click(kIdcSaveStatus));
  ASSERT_EQ(services.saved.size(), 1u);
  const StatusRecord& saved = services.saved[0];
  EXPECT_EQ(saved.emulationPosition, 3);
  EXPECT_EQ(saved.singleByteFontPosition, 2);
  EXPECT_EQ(saved.printSpeedPosition, 3);
  EXPECT_EQ(saved.codePagePosition, 9);
  EXPECT_EQ(saved.powerSaveEnabled, 1);
  EXPECT_EQ(saved.entranceTime, 99);
  // The saved table already holds the pin that the speed choice sets.
  EXPECT_EQ(PinOf(saved.switches, 1, 2), On);  // speed 1 on pin 1.2
}

}  // namespace
