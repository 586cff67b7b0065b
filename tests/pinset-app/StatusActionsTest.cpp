// What the status dialog's actions send and show: "Initialize Status" then "Set Status", the two
// printouts with and without their check, the entrance time refusal, the progress bar's steps, the
// start of the font download, and "Run Manager" of the main window opening the dialog.
#include <algorithm>

#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/SettingLists.h"
#include "pinset/protocol/UserSettingCommands.h"
#include "platform/os/MessageBox.h"
#include "tests/pinset-app/StatusDialogFixture.h"

namespace {

using printerlink::LinkKind;

// Copies the bytes from offset `from` to the end; callers pass a size taken earlier from the same
// growing wire.
std::vector<uint8_t> Since(const std::vector<uint8_t>& wire, size_t from) {
  return std::vector<uint8_t>(wire.begin() + static_cast<long>(from), wire.end());
}

// True when `part` appears as one contiguous run anywhere in `wire`.
bool Contains(const std::vector<uint8_t>& wire, const std::vector<uint8_t>& part) {
  return std::search(wire.begin(), wire.end(), part.begin(), part.end()) != wire.end();
}

TEST_F(StatusDialogTest, InitializeThenSetSendsEverySwitchAllOff) {
  OpenAndGet(LinkKind::Serial);
  ASSERT_TRUE(host->Click(kIdcInitializeStatus));
  EXPECT_EQ(Messages().size(), 1u) << "Initialize Status sent or said something";
  // The pages show the defaults: switch 1 on page 1 with every list on its third entry.
  EXPECT_EQ(OnPage(kMemorySwitchTab, kIdcSwitchNumber).text, "1");
  for (int pin = 1; pin <= 8; ++pin) EXPECT_EQ(OnPage(kMemorySwitchTab, kIdcPinLists[pin - 1]).currentItem, 2);
  for (int list : {kIdcDoubleByteList, kIdcCodePageList, kIdcEmulationList, kIdcSingleByteList, kIdcPrintSpeedList}) {
    // After initialize each setting list sits on item 1, the entrance time on 48 and power save on
    // Disable.
    EXPECT_EQ(OnPage(kPrinterSettingTab, list).currentItem, 1) << list;
  }
  EXPECT_TRUE(OnPage(kPrinterSettingTab, kIdcPowerSaveDisable).checked);
  EXPECT_EQ(OnPage(kPrinterSettingTab, kIdcEntranceTime).text, "48");
  EXPECT_EQ(dialog->Record().doubleByteFontCode, 1);

  const size_t before = Wire().size();
  ASSERT_TRUE(host->Click(kIdcSetStatus));
  const std::vector<uint8_t> sent = Since(Wire(), before);
  // Every switch in kSwitchNumbers must be sent with eight '0' pin characters after its seven-byte
  // head, and the printer must then hold it as "00000000".
  for (uint8_t number : kSwitchNumbers) {
    std::vector<uint8_t> allOff = {0x1D, 0x28, 0x45, 0x0A, 0x00, 0x03, number};
    allOff.insert(allOff.end(), 8, '0');
    EXPECT_TRUE(Contains(sent, allOff)) << "switch " << int(number);
    EXPECT_EQ(Switch(number), "00000000") << "switch " << int(number);
  }
  // The power save setting goes out with the defaults, disabled and 48.
  EXPECT_TRUE(Contains(sent, WritePowerSave({false, 48})));
  EXPECT_EQ(Messages().back(), "Success to set status of printer");
  EXPECT_EQ(sim::MessageBoxes().back().caption, "Pinset");
}

TEST_F(StatusDialogTest, PrintCodepageSendsWithoutACheckAndPrintStatusOnlyAfterOne) {
  OpenAndGet();
  // The silent printer fails the check that Print Status needs; Print Codepage sends regardless.
  printer.Faults().silent = true;
  const size_t messages = Messages().size();
  size_t before = Wire().size();
  ASSERT_TRUE(host->Click(kIdcPrintCodepage));
  // Print Codepage sends exactly kPrintCodePageTable and nothing else, and shows no box.
  EXPECT_EQ(Since(Wire(), before), kPrintCodePageTable);
  EXPECT_EQ(Messages().size(), messages);

  before = Wire().size();
  ASSERT_TRUE(host->Click(kIdcPrintStatus));
  // Without an answer, the sheet is not written and the failure box is shown.
  EXPECT_FALSE(Contains(Since(Wire(), before), kPrintStatusSheet));
  EXPECT_EQ(Messages().back(), "Can't connect printer. Please restart printer.");

  printer.Faults().silent = false;
  before = Wire().size();
  // Once the printer answers again, the sheet comes after the check's traffic and the dialog stays
  // open.
  ASSERT_TRUE(host->Click(kIdcPrintStatus));
  const std::vector<uint8_t> sent = Since(Wire(), before);
  ASSERT_GE(sent.size(), kPrintStatusSheet.size());
  EXPECT_TRUE(std::equal(kPrintStatusSheet.begin(), kPrintStatusSheet.end(), sent.end() - 4));
  EXPECT_TRUE(host->IsOpen());
}

TEST_F(StatusDialogTest, AnEntranceTimeOutside6To255StopsTheSetBeforeAnySetting) {
  OpenAndGet();
  ASSERT_TRUE(host->SelectTab(kIdcSettingsTab, kPrinterSettingTab));
  // Below 6, above 255 and empty are all refused.
  for (const char* refused : {"5", "256", ""}) {
    ASSERT_TRUE(Page(kPrinterSettingTab).Type(kIdcEntranceTime, refused));
    const size_t before = Wire().size();
    const size_t messages = Messages().size();
    ASSERT_TRUE(host->Click(kIdcSetStatus));
    // The refusal comes before user setting mode is entered, so nothing of the set reaches the
    // printer.
    EXPECT_FALSE(Contains(Since(Wire(), before), kEnterUserSettingMode)) << refused;
    ASSERT_EQ(Messages().size(), messages + 1);
    EXPECT_EQ(Messages().back(), "Enterance time should be from 6 to 255.");
    EXPECT_EQ(sim::MessageBoxes().back().caption, "Warning");
    EXPECT_EQ(sim::MessageBoxes().back().type, os::kMbOk | os::kMbIconExclamation);
    // The field is set back to 20 instead of keeping the refused text, and all buttons stay
    // usable.
    EXPECT_EQ(OnPage(kPrinterSettingTab, kIdcEntranceTime).text, "20");
    EXPECT_EQ(EnabledButtons(), kAllButtons);
  }
  // Power save disabled does not spare the check; 6 and 255 pass.
  EXPECT_TRUE(OnPage(kPrinterSettingTab, kIdcPowerSaveDisable).checked);
  // Both bounds are accepted and sent as the power save setting's time.
  for (const char* accepted : {"6", "255"}) {
    ASSERT_TRUE(Page(kPrinterSettingTab).Type(kIdcEntranceTime, accepted));
    const size_t before = Wire().size();
    ASSERT_TRUE(host->Click(kIdcSetStatus));
    EXPECT_TRUE(Contains(Since(Wire(), before), WritePowerSave({false, static_cast<uint8_t>(std::atoi(accepted))})));
  }
}

TEST_F(StatusDialogTest, TheProgressBarStepsThroughGetAndSet) {
  OpenConnected();
  // The host hands out its control as const, so the cast lets the test clear the positions
  // recorded while connecting.
  std::vector<int>& positions = const_cast<ui::HeadlessControl&>(host->Control(kIdcStatusProgress)).positions;
  positions.clear();
  ASSERT_TRUE(host->Click(kIdcGetStatus));
  // The check (its texts already read), then one step of 10 per switch read, 100 and back to 0.
  EXPECT_EQ(positions, (std::vector<int>{50, 70, 90, 0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 0}));
  positions.clear();
  // The Set run has fewer steps than the Get run: 10 to 60 before 100.
  ASSERT_TRUE(host->Click(kIdcSetStatus));
  // The check; steps after the enter answer, after the set commands and around both closing waits.
  EXPECT_EQ(positions, (std::vector<int>{50, 70, 90, 0, 10, 20, 30, 40, 50, 60, 100, 0}));
}

TEST_F(StatusDialogTest, ADoubleByteLanguageWhoseDownloadDoesNotStartLeavesTheDialogUsable) {
  OpenAndGet();
  ASSERT_TRUE(host->SelectTab(kIdcSettingsTab, kPrinterSettingTab));
  ASSERT_TRUE(Page(kPrinterSettingTab).SelectItem(kIdcDoubleByteList, 4));  // "BIG5(Traditional Chinese)"
  ASSERT_TRUE(host->Click(kIdcSetStatus));
  const std::vector<std::string> messages = Messages();
  // OpenAndGet leaves one message, so the second one is the download notice.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1],
            "Success to Change the Firmware,\n And Now Start Font Download!\r\nWhen download is finished, Pinset is "
            "closed.");
  // The printer has the language; the dialog is usable again, with the two lists still locked.
  EXPECT_EQ(Switch(12), "00000010");
  EXPECT_EQ(Switch(2).back(), '1');  // pin 2.1: "Double byte Country"
  EXPECT_EQ(dialog->Record().doubleByteFontCode, 4);
  EXPECT_TRUE(host->IsOpen());
  EXPECT_EQ(EnabledButtons(), kAllButtons);
  // The language and code page lists stay locked after the download did not start.
  EXPECT_FALSE(OnPage(kPrinterSettingTab, kIdcDoubleByteList).enabled);
  EXPECT_FALSE(OnPage(kPrinterSettingTab, kIdcCodePageList).enabled);
}

// A font download as the status dialog drives it: a stand-in that sends one chunk per timer 1 and
// finishes through timer 2 with what the dialog lends it.
struct ChunkedDownload : RunningFontDownload {
  // Only a reference to the dialog is kept, so the dialog must outlive the download.
  FontDownloadOwner& owner;
  std::vector<int>* fired;
  // With 2 chunks the timers fire as chunk (1 left, chunk re-armed), chunk (0 left, finish armed),
  // then finished.
  int chunksLeft = 2;
  ChunkedDownload(FontDownloadOwner& o, std::vector<int>* f) : owner(o), fired(f) {
    // The first chunk timer is armed on construction, so the download starts as soon as the dialog
    // creates it.
    owner.Window().SetTimer(kFontChunkTimer, 10);
  }
  void OnTimer(int timerId) override {
    fired->push_back(timerId);
    if (timerId == kFontChunkTimer) {
      owner.Link().Write(reinterpret_cast<const uint8_t*>("chunk"), 5);
      // Each chunk arms a timer 10 ms ahead; once no chunk is left it arms the finish timer
      // instead of another chunk.
      owner.Window().SetTimer(--chunksLeft > 0 ? kFontChunkTimer : kFontFinishedTimer, 10);
    } else if (timerId == kFontFinishedTimer) {
      // Finishing refreshes the printer's identity texts, makes the buttons usable and closes the
      // dialog with OK.
      owner.RefreshPrinterInfo();
      owner.EnableAllButtons();
      owner.Window().EndDialog(ui::kIdOk);
    }
  }
};

struct DownloadingServices : RecordingStatusServices {
  std::vector<int> positions;
  std::vector<int> fired;
  // Records the list position asked for and returns the chunked download.
  std::unique_ptr<RunningFontDownload> StartFontDownload(FontDownloadOwner& owner, int position) override {
    positions.push_back(position);
    return std::make_unique<ChunkedDownload>(owner, &fired);
  }
};

TEST_F(StatusDialogTest, AFontDownloadRunsOnTheDialogsTimersAndEndsItWithOk) {
  DownloadingServices downloading;
  // Set before OpenAndGet so the dialog is built with these services.
  dialogServices = &downloading;
  OpenAndGet();
  ASSERT_TRUE(host->SelectTab(kIdcSettingsTab, kPrinterSettingTab));
  ASSERT_TRUE(Page(kPrinterSettingTab).SelectItem(kIdcDoubleByteList, 5));  // "SHIFT-JIS(Japanese)"
  ASSERT_TRUE(host->Click(kIdcSetStatus));
  // "SHIFT-JIS(Japanese)" at list position 5 reaches the download as 5.
  EXPECT_EQ(downloading.positions, (std::vector<int>{5}));
  EXPECT_TRUE(EnabledButtons().empty()) << "buttons usable while the font goes out";
  host->Close();
  EXPECT_TRUE(host->IsOpen()) << "the close box ended the dialog during the download";
  // 50 ms covers the three 10 ms timers in a row.
  host->AdvanceClock(50);
  EXPECT_EQ(downloading.fired, (std::vector<int>{kFontChunkTimer, kFontChunkTimer, kFontFinishedTimer}));
  for (int timer : {kFontChunkTimer, kFontFinishedTimer}) EXPECT_FALSE(host->HasTimer(timer)) << timer;
  EXPECT_FALSE(host->IsOpen());
  EXPECT_EQ(host->Result(), ui::kIdOk);
  const std::vector<uint8_t> wire = Wire();
  EXPECT_TRUE(Contains(wire, std::vector<uint8_t>{'c', 'h', 'u', 'n', 'k', 'c', 'h', 'u', 'n', 'k'}));
  // After the stream the identity texts were asked for again.
  EXPECT_TRUE(std::equal(kTransmitFontLanguage.begin(), kTransmitFontLanguage.end(),
                         wire.end() - static_cast<long>(kTransmitFontLanguage.size())));
}

TEST_F(RunManagerTest, OpensTheStatusDialogOverTheOpenLinkAndComesBackOnExit) {
  OpenMainConnected();
  std::vector<std::string> enabledInDialog;
  // The step runs while the status dialog is modal over the main window and is handed the dialog's
  // host.
  mainHost->Script().modalSteps.push_back([&](ui::HeadlessDialog& status) {
    status.AdvanceClock(kFirstConnectionMs);
    for (int id : {kIdcGetStatus, kIdcStatusExit, kIdcSetStatus}) {
      // Only the texts of enabled buttons are kept, so Set Status before any Get must stay out of
      // the list.
      if (status.Control(id).enabled) enabledInDialog.push_back(status.Control(id).entry.text);
    }
    ASSERT_TRUE(status.Click(kIdcGetStatus));
    ASSERT_TRUE(status.Click(kIdcStatusExit));
  });
  ASSERT_TRUE(mainHost->Click(kIdcRunManager));
  // Exactly one modal, the status dialog, ran.
  EXPECT_EQ(mainHost->Script().modalsRun, (std::vector<int>{kIddStatus}));
  EXPECT_EQ(enabledInDialog, (std::vector<std::string>{"Get Status", "Exit"}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Printer is connected.", "Success to get status of printer."}));
  EXPECT_TRUE(mainHost->IsOpen());
  EXPECT_TRUE(window->Connected());
}

TEST_F(RunManagerTest, APrinterThatStoppedAnsweringBringsTheUserBackToTheMainWindow) {
  OpenMainConnected();
  printer.Faults().silent = true;
  mainHost->Script().modalSteps.push_back([](ui::HeadlessDialog& status) {
    // Advances at most 30 seconds, one second at a time, stopping as soon as the dialog closes
    // itself.
    for (int i = 0; i < 30 && status.IsOpen(); ++i) status.AdvanceClock(1000);
  });
  ASSERT_TRUE(mainHost->Click(kIdcRunManager));
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"Printer is connected.", "Can't connect printer. Please restart printer."}));
  EXPECT_TRUE(mainHost->IsOpen());
  EXPECT_TRUE(window->Connected());
  // Back in the main window, the link stays connected and Run Manager can be clicked again.
  EXPECT_TRUE(mainHost->Control(kIdcRunManager).enabled);
}

}  // namespace
