// Pinset's main window over USB with the program's own services: the USB radio lists the printers
// USB discovery finds, "Check Communication" connects over the chosen one, and the open link
// follows the printer when it is unplugged and plugged in again; a removal is refused meanwhile.
#include "pinset/app/PinsetServices.h"
#include "pinset/protocol/UserSettingCommands.h"
#include "platform/sim/SimClock.h"
#include "tests/fixtures/UsbScene.h"
#include "tests/pinset-app/MainDialogFixture.h"

namespace {

const std::string kP8 = UsbPath("2f1a", "001f", "5&1a2b3c4d&0&1");
const std::string k20Xm = UsbPath("2f1a", "001d", "5&1a2b3c4d&0&2");

class UsbSessionTest : public MainDialogTest {
 protected:
  void OpenWithProgramServices() {
    window = std::make_unique<MainDialog>(programServices);
    host = std::make_unique<ui::HeadlessDialog>(*window);
    host->Start();
  }
  // How many times the printer has received the self-test command.
  size_t SelfTestsReceived() const {
    const std::vector<uint8_t> wire = Wire();
    size_t found = 0;
    for (auto at = wire.begin();
         (at = std::search(at, wire.end(), kSelfTest.begin(), kSelfTest.end())) != wire.end(); ++at) {
      ++found;
    }
    return found;
  }

  PinsetServices programServices{""};  // started without a printer name
};

TEST_F(UsbSessionTest, TheUsbRadioListsThePrintersFoundAndConnectsOverTheChosenOne) {
  sim::AddUsbPrinter(kP8, SimPrinterFactory(printer));
  PlugUsbDevice(UsbPath("046d", "c077", "mouse"));
  sim::AddUsbPrinter(k20Xm, SimPrinterFactory(printer));
  OpenWithProgramServices();
  ASSERT_TRUE(host->Click(kIdcUsb));
  EXPECT_EQ(Control(kIdcPortList).items, (std::vector<std::string>{"P-8:" + kP8, "20XM:" + k20Xm}));
  EXPECT_EQ(CurrentText(kIdcPortList), "P-8:" + kP8);
  EXPECT_FALSE(sim::DeviceFactsOf(kP8)->open) << "discovery's probes are closed again";

  ASSERT_TRUE(host->Click(kIdcCheckCommunication));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Printer is connected."});
  ExpectConnectedButtons(true);
  EXPECT_TRUE(sim::DeviceFactsOf(kP8)->open);
  EXPECT_FALSE(sim::DeviceFactsOf(k20Xm)->open);
}

TEST_F(UsbSessionTest, WithNoPrinterPluggedInTheWindowFallsBackToSerial) {
  PlugUsbDevice(UsbPath("046d", "c077", "mouse"));
  OpenWithProgramServices();
  ASSERT_TRUE(host->Click(kIdcUsb));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Printer is not connected by USB.\nPlease, turn on the printer!!"});
  EXPECT_EQ(window->InterfaceKind(), printerlink::LinkKind::Serial);
  EXPECT_EQ(CurrentText(kIdcPortList), "COM1");
}

TEST_F(UsbSessionTest, TheLinkFollowsThePrinterUnpluggedAndPluggedInAgain) {
  sim::AddUsbPrinter(kP8, SimPrinterFactory(printer));
  OpenWithProgramServices();
  ASSERT_TRUE(host->Click(kIdcUsb));
  ASSERT_TRUE(host->Click(kIdcCheckCommunication));
  ASSERT_TRUE(window->Connected());

  EXPECT_FALSE(sim::RequestDeviceRemoval(kP8)) << "refused while the port is open";
  ASSERT_TRUE(host->Click(kIdcSelfTest));
  EXPECT_EQ(SelfTestsReceived(), 1u);

  sim::RemoveDevice(kP8);
  ASSERT_TRUE(host->Click(kIdcSelfTest));
  EXPECT_EQ(SelfTestsReceived(), 1u) << "nothing reaches an unplugged printer";
  EXPECT_TRUE(window->Connected()) << "the window is not told";

  sim::AddUsbPrinter(kP8, SimPrinterFactory(printer));
  EXPECT_TRUE(sim::DeviceFactsOf(kP8)->open) << "the port opened the printer again on its arrival";
  ASSERT_TRUE(host->Click(kIdcSelfTest));
  EXPECT_EQ(SelfTestsReceived(), 2u);

  host->Click(kIdcSerial);  // disconnects: the port and its window go
  EXPECT_FALSE(sim::DeviceFactsOf(kP8)->open);
  EXPECT_EQ(sim::DeviceNotificationFacts().windows, 0u);
  EXPECT_TRUE(sim::RequestDeviceRemoval(kP8));
}

}  // namespace
