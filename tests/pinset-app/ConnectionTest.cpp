// The main window's connection: every message of "Check Communication", the buttons it enables,
// a second press, disconnection on every change, the self test and the dialogs lent the link.
#include <algorithm>
#include <ostream>

#include "pinset/protocol/UserSettingCommands.h"
#include "platform/os/MessageBox.h"
#include "platform/sim/SimClock.h"
#include "tests/pinset-app/MainDialogFixture.h"

namespace {

// Returns false both when the sim has no facts for the device and when it has them but the device
// is closed.
bool DeviceOpen(const char* name) {
  const auto facts = sim::DeviceFactsOf(name);
  return facts && facts->open;
}

// One outcome of "Check Communication". The scene runs after the window opens and before the
// click. The type is the expected box style, and only the information style counts as success.
struct CheckCase {
  const char* name;
  std::function<void(MainDialogTest&, ui::HeadlessDialog&)> scene;  // after the window opened
  const char* message;
  uint32_t type;
};

// Lets gtest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckCommunicationTest : public MainDialogTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckCommunicationTest, ShowsItsMessageAndConnectsOnlyOnSuccess) {
  const CheckCase& c = GetParam();
  Open();
  c.scene(*this, *host);
  ASSERT_TRUE(host->Click(kIdcCheckCommunication));
  // Exactly one box must be shown for each outcome.
  ASSERT_EQ(Messages(), (std::vector<std::string>{c.message}));
  const sim::MessageBoxRecord box = sim::MessageBoxes().back();
  const bool success = c.type == (os::kMbOk | os::kMbIconInformation);
  EXPECT_EQ(box.caption, success ? "Information" : "Warning");
  EXPECT_EQ(box.type, c.type);
  // Every box must have an owner window.
  EXPECT_TRUE(box.hasOwner);
  ExpectConnectedButtons(success);
  // COM1 ends open only after a successful check over a serial link. A success over Ethernet
  // leaves it closed.
  EXPECT_EQ(DeviceOpen("COM1"), success && window->InterfaceKind() == printerlink::LinkKind::Serial);
}

// Leaves the window's initial settings as they stand.
void NoScene(MainDialogTest&, ui::HeadlessDialog&) {}

constexpr uint32_t kWarning = os::kMbOk | os::kMbIconExclamation;

// The last argument names each instantiation after its case, for example ".../PortError".
INSTANTIATE_TEST_SUITE_P(
    Messages, CheckCommunicationTest,
    ::testing::Values(
        CheckCase{"Connected", NoScene, "Printer is connected.", os::kMbOk | os::kMbIconInformation},
        CheckCase{"ConnectedOverEthernet",
                  [](MainDialogTest&, ui::HeadlessDialog& h) { h.Click(kIdcEthernet); },
                  "Printer is connected.", os::kMbOk | os::kMbIconInformation},
        // An address whose TCP port is 0 names no port the link knows.
        CheckCase{"NoPortForTheSettings",
                  [](MainDialogTest&, ui::HeadlessDialog& h) {
                    // Ethernet is chosen first so that the TCP port field is the one that counts.
                    h.Click(kIdcEthernet);
                    h.Type(kIdcTcpPort, "0");
                  },
                  "Port Configuration Set Error!", kWarning},
        CheckCase{"PortThatCannotBeOpened",
                  [](MainDialogTest&, ui::HeadlessDialog& h) { h.SelectItem(kIdcPortList, 2); },  // COM3: none
                  "Can't open port and Printer is disconnected", kWarning},
        // A printer that holds its handshake lines down after one byte: the first command is not
        // written whole.
        CheckCase{"PortError",
                  [](MainDialogTest&, ui::HeadlessDialog&) { sim::HoldHandshake("COM1", 1, sim::kHoldForever); },
                  "Port error! Check printer's port, please.", kWarning},
        CheckCase{"NoPrinterId",
                  [](MainDialogTest& t, ui::HeadlessDialog&) { t.printer.Faults().silent = true; },
                  "Fail to get printer ID.\r\n\r\nPlease retry connect", kWarning}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(MainDialogTest, ASecondPressWhileConnectedDoesNothing) {
  OpenConnected();
  // The wire and message counts are taken before the second press; neither may grow afterwards.
  const size_t wire = Wire().size();
  const size_t messages = Messages().size();
  // The button is disabled; the command itself (the Enter key's default button) is ignored too.
  EXPECT_FALSE(host->Click(kIdcCheckCommunication));
  // Dispatch bypasses the disabled button, as the Enter key's default-button command would.
  window->Dispatch(kIdcCheckCommunication, ui::Event::Clicked);
  EXPECT_EQ(Wire().size(), wire);
  EXPECT_EQ(Messages().size(), messages);
  ExpectConnectedButtons(true);
  EXPECT_TRUE(DeviceOpen("COM1"));
}

class SettingChangeTest : public MainDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(SettingChangeTest, AnyListChangeDisconnectsAtOnce) {
  OpenConnected();
  // Item 1 of any of the six lists drops the connection and closes COM1 at once.
  ASSERT_TRUE(host->SelectItem(GetParam(), 1));
  ExpectConnectedButtons(false);
  EXPECT_FALSE(DeviceOpen("COM1"));
  // The next check opens the port again with the changed settings.
  ASSERT_TRUE(host->SelectItem(GetParam(), 0));
  ASSERT_TRUE(host->Click(kIdcCheckCommunication));
  ExpectConnectedButtons(true);
}

INSTANTIATE_TEST_SUITE_P(Lists, SettingChangeTest,
                         ::testing::Values(kIdcPortList, kIdcBaudList, kIdcDataBitsList, kIdcParityList,
                                           kIdcStopBitsList, kIdcFlowList));

TEST_F(MainDialogTest, EveryRadioDisconnects) {
  // OpenConnected leaves COM1 open, so every radio, including Serial, must close it again.
  for (int radio : {kIdcSerial, kIdcParallel, kIdcUsb, kIdcEthernet}) {
    OpenConnected();
    ASSERT_TRUE(host->Click(radio));
    ExpectConnectedButtons(false);
    EXPECT_FALSE(DeviceOpen("COM1")) << radio;
  }
}

TEST_F(MainDialogTest, TheLinkTakesTheChosenSerialSettings) {
  Open();
  ASSERT_TRUE(host->SelectItem(kIdcBaudList, 5));      // "57600"
  ASSERT_TRUE(host->SelectItem(kIdcDataBitsList, 1));  // "7"
  ASSERT_TRUE(host->SelectItem(kIdcParityList, 3));    // "Mark"
  ASSERT_TRUE(host->SelectItem(kIdcStopBitsList, 2));  // "2"
  ASSERT_TRUE(host->Click(kIdcCheckCommunication));
  // The chosen list indexes map straight to DCB values: parity item 3 gives 3, and stop-bits item
  // 2 gives 2.
  const auto facts = sim::DeviceFactsOf("COM1");
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->dcb.BaudRate, 57600u);
  EXPECT_EQ(facts->dcb.ByteSize, 7);
  EXPECT_EQ(facts->dcb.Parity, 3);
  EXPECT_EQ(facts->dcb.StopBits, 2);
  host->Close();
  // A fresh window reads its lists again at the next check: parity item 4 gives 4.
  Open();
  ASSERT_TRUE(host->SelectItem(kIdcParityList, 4));  // "Space"
  ASSERT_TRUE(host->Click(kIdcCheckCommunication));
  EXPECT_EQ(sim::DeviceFactsOf("COM1")->dcb.Parity, 4);
}

TEST_F(MainDialogTest, PrintersOnAComOrLptPortAreMovedAsideBeforeTheCheck) {
  Open();
  ASSERT_TRUE(host->Click(kIdcCheckCommunication));
  ASSERT_TRUE(host->Click(kIdcParallel));
  ASSERT_TRUE(host->Click(kIdcCheckCommunication));
  ASSERT_TRUE(host->Click(kIdcEthernet));
  ASSERT_TRUE(host->Click(kIdcCheckCommunication));
  // Only the COM and LPT checks move printers aside; the Ethernet check records no call. Exit then
  // gives them back.
  EXPECT_EQ(services.calls, (std::vector<std::string>{"move COM1", "move LPT1"}));
  ASSERT_TRUE(host->Click(ui::kIdCancel));  // "Exit"
  EXPECT_FALSE(host->IsOpen());
  EXPECT_EQ(services.calls.back(), "give back");
}

TEST_F(MainDialogTest, SelfTestWritesItsCommandAndWaitsWithTheOtherButtonsOff) {
  OpenConnected();
  const size_t before = Wire().size();
  // The virtual clock shows the wait: the click itself advances time by 4300 ms. The buttons are
  // enabled again once it returns.
  const uint32_t start = sim::NowMs();
  ASSERT_TRUE(host->Click(kIdcSelfTest));
  const std::vector<uint8_t> wire = Wire();
  EXPECT_EQ(std::vector<uint8_t>(wire.begin() + static_cast<long>(before), wire.end()), kSelfTest);
  EXPECT_EQ(sim::NowMs() - start, 4300u);
  ExpectConnectedButtons(true);
}

TEST_F(MainDialogTest, ManagerAndEditorBorrowTheOpenLink) {
  OpenConnected();
  ASSERT_TRUE(host->Click(kIdcCommandTestEditor));
  ASSERT_TRUE(host->Click(kIdcRunManager));
  // The editor and the manager each borrow the open link, without a second "move" call.
  EXPECT_EQ(services.calls, (std::vector<std::string>{"move COM1", "editor 0 open", "manager 0 open"}));
  EXPECT_TRUE(host->IsOpen());
  // A status dialog that ends with OK (a finished font download) ends the program.
  services.managerEndsWithOk = true;
  ASSERT_TRUE(host->Click(kIdcRunManager));
  EXPECT_FALSE(host->IsOpen());
  EXPECT_FALSE(DeviceOpen("COM1"));
  EXPECT_EQ(services.calls.back(), "give back");
}

TEST_F(MainDialogTest, AboutEntryOpensTheAboutBox) {
  Open();
  host->Script().modalSteps.push_back([](ui::HeadlessDialog& about) { about.Click(ui::kIdOk); });
  // The About entry comes from the system menu, not from a button; its box runs modally inside the
  // command.
  ASSERT_TRUE(host->SystemCommand(kIdmAbout));
  EXPECT_EQ(host->Script().modalsRun, (std::vector<int>{kIddAbout}));
}

}  // namespace
