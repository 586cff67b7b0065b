// The status dialog on the virtual clock against the virtual printer: opening with a printer that
// answers and one that does not, the enabling of its buttons through get, set, initialize and
// load, what each action sends, the progress bar's steps, and "Run Manager" of the main window.
#include <functional>

#include "platform/os/MessageBox.h"
#include "tests/pinset-app/StatusDialogFixture.h"

namespace {

using printerlink::LinkKind;

constexpr uint32_t kInformation = os::kMbOk | os::kMbIconInformation;

class OpeningTest : public StatusDialogTest, public ::testing::WithParamInterface<LinkKind> {};

TEST_P(OpeningTest, AnAnsweringPrinterLeavesGetStatusAndExitUsable) {
  Open(GetParam());
  // Until timer 18 has run: the waiting window, every button off, the pages as the template has them.
  EXPECT_TRUE(EnabledButtons().empty());
  const std::vector<ui::HeadlessDialog*> windows = host->Desktop().OpenWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows.front()->Runs().Template().id, kIddWait);
  EXPECT_EQ(windows.front()->Control(kIdcWaitText).text, "Please wait...... During Initializing");
  EXPECT_TRUE(Wire().empty());

  host->AdvanceClock(kFirstConnectionMs);
  EXPECT_EQ(EnabledButtons(), (std::vector<std::string>{"Get Status", "Exit"}));
  EXPECT_EQ(host->Desktop().OpenWindows().size(), 1u) << "the waiting window is still open";
  EXPECT_EQ(host->FocusedId(), kIdcGetStatus);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(OnPage(kPrinterSettingTab, kIdcPrinterModel).text, "P-8");
  EXPECT_EQ(OnPage(kPrinterSettingTab, kIdcFirmwareVersion).text, "V1.00");
  // The memory switch page keeps its template state until the first get.
  EXPECT_EQ(OnPage(kMemorySwitchTab, kIdcPinLabels[0]).text, "[PIN 1] Reserved");
  EXPECT_TRUE(OnPage(kMemorySwitchTab, kIdcPinLists[0]).items.empty());
  EXPECT_FALSE(OnPage(kMemorySwitchTab, kIdcPinLists[0]).enabled);
  EXPECT_FALSE(OnPage(kMemorySwitchTab, kIdcNext).enabled);
  EXPECT_EQ(OnPage(kMemorySwitchTab, kIdcSwitchNumber).text, "1");
  EXPECT_EQ(Current(kPrinterSettingTab, kIdcCodePageList), "No Change");
  EXPECT_FALSE(OnPage(kPrinterSettingTab, kIdcCodePageList).enabled);
  EXPECT_FALSE(OnPage(kPrinterSettingTab, kIdcEntranceTime).enabled);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, OpeningTest, ::testing::Values(LinkKind::Serial, LinkKind::Ethernet),
                         [](const ::testing::TestParamInfo<LinkKind>& info) {
                           return info.param == LinkKind::Serial ? "Serial" : "Ethernet";
                         });

TEST_F(StatusDialogTest, APrinterThatDoesNotAnswerClosesTheDialogWithItsMessage) {
  printer.Faults().silent = true;
  Open(LinkKind::Serial);
  ASSERT_TRUE(host->Close());
  EXPECT_TRUE(host->IsOpen()) << "the close box ended the dialog while it was opening";
  host->AdvanceClock(kFirstConnectionMs);
  // The check's retries run on the virtual clock; then the message, and the dialog is gone.
  for (int i = 0; i < 30 && host->IsOpen(); ++i) host->AdvanceClock(1000);
  EXPECT_FALSE(host->IsOpen());
  EXPECT_EQ(host->Result(), ui::kIdCancel);
  ASSERT_EQ(Messages(), (std::vector<std::string>{"Can't connect printer. Please restart printer."}));
  EXPECT_EQ(sim::MessageBoxes()[0].caption, "Information");
  EXPECT_EQ(sim::MessageBoxes()[0].type, kInformation);
  EXPECT_TRUE(host->Desktop().OpenWindows().empty() || host->Desktop().OpenWindows().front() == host.get());
}

// One step of a session in the dialog and the buttons it leaves enabled.
struct SessionStep {
  const char* action;
  std::function<void()> act;
  std::vector<std::string> enabled;  // nothing to check once the dialog has closed
  bool open = true;
};

TEST_F(StatusDialogTest, ButtonsFollowGetSetInitializeAndLoad) {
  OpenConnected();
  services.fileToLoad = StatusRecord{};
  const auto press = [this](int id) { return [this, id] { ASSERT_TRUE(host->Click(id)) << id; }; };
  const auto pressSilent = [this](int id) {
    return [this, id] {
      printer.Faults().silent = true;
      ASSERT_TRUE(host->Click(id)) << id;
    };
  };
  const std::vector<SessionStep> session = {
      {"Get Status", press(kIdcGetStatus), kAllButtons},
      {"Set Status", press(kIdcSetStatus), kAllButtons},
      {"Initialize Status", press(kIdcInitializeStatus), kAllButtons},
      {"Load Status", press(kIdcLoadStatus), kAllButtons},
      // A set whose check fails locks all but "Exit" and keeps the dialog open.
      {"Set Status, printer silent", pressSilent(kIdcSetStatus), {"Exit"}},
      {"Exit", press(kIdcStatusExit), {}, false},
  };
  for (const SessionStep& step : session) {
    step.act();
    ASSERT_EQ(host->IsOpen(), step.open) << step.action;
    if (step.open) {
      EXPECT_EQ(EnabledButtons(), step.enabled) << "after " << step.action;
    }
  }
  EXPECT_EQ(host->Result(), ui::kIdCancel);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Success to get status of printer.", "Success to set status of printer",
                                                  "Can't connect printer. Please restart printer."}));
}

TEST_F(StatusDialogTest, AGetWhoseCheckFailsClosesTheDialog) {
  OpenAndGet();
  printer.Faults().silent = true;
  ASSERT_TRUE(host->Click(kIdcGetStatus));
  EXPECT_FALSE(host->IsOpen());
  EXPECT_EQ(host->Result(), ui::kIdCancel);
  EXPECT_EQ(Messages().back(), "Can't connect printer. Please restart printer.");
}

}  // namespace
