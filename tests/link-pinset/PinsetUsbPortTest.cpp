// The Pinset build's USB port on the simulated machine: the model token before the device path,
// the notification window, a printer unplugged and plugged in again while the port is open, and a
// removal refused while it is open.
#include <gtest/gtest.h>

#include "link/UsbPort.h"
#include "platform/sim/SimCalls.h"
#include "platform/sim/SimSystem.h"
#include "tests/fixtures/PortFixture.h"
#include "tests/fixtures/UsbScene.h"

namespace {

const std::string kPath = UsbPath("2f1a", "001e", "5&1a2b3c4d&0&1");

class PinsetUsbPortTest : public PortTest {
 protected:
  bool OpenLink() {
    log_ = PlugUsbDevice(kPath);
    return link_.Create(PinsetSettings("22XM:" + kPath)) && link_.Open();
  }
  int WriteText(const std::string& text) {
    return link_.Write(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size()));
  }
};

TEST_F(PinsetUsbPortTest, OpensThePathAfterTheTokenWithItsWindowAndRegistrations) {
  ASSERT_TRUE(OpenLink());
  EXPECT_EQ(link_.Kind(), printerlink::LinkKind::USB);
  EXPECT_TRUE(sim::DeviceFactsOf(kPath)->open);
  const sim::NotificationFacts facts = sim::DeviceNotificationFacts();
  EXPECT_EQ(facts.windows, 1u);
  EXPECT_EQ(facts.handleRegistrations, 1u);
  EXPECT_EQ(facts.classRegistrations, 1u);
  EXPECT_EQ(WriteText("\x1b@"), 2) << "one synchronous write";
  EXPECT_EQ(log_->ChunkSizes(), std::vector<size_t>{2});

  link_.Close();
  EXPECT_FALSE(link_.HasPort()) << "Pinset's link destroys the port at Close";
  EXPECT_FALSE(sim::DeviceFactsOf(kPath)->open);
  const sim::NotificationFacts after = sim::DeviceNotificationFacts();
  EXPECT_EQ(after.windows + after.handleRegistrations + after.classRegistrations, 0u);
  EXPECT_EQ(WriteText("x"), 0);

  ASSERT_TRUE(link_.Create(PinsetSettings("22XM:" + kPath)) && link_.Open());
  EXPECT_EQ(sim::DeviceNotificationFacts().classRegistrations, 1u) << "every new connection registers again";
}

TEST_F(PinsetUsbPortTest, AnUnpluggedPrinterIsOpenedAgainWhenItComesBack) {
  ASSERT_TRUE(OpenLink());
  ASSERT_EQ(WriteText("before"), 6);

  sim::RemoveDevice(kPath);
  EXPECT_EQ(sim::DeviceNotificationFacts().handleRegistrations, 0u) << "the handle registration is dropped";
  EXPECT_EQ(WriteText("while gone"), 0);
  uint8_t buffer[4];
  EXPECT_EQ(link_.Read(buffer, sizeof(buffer), 1000), 0);

  log_ = PlugUsbDevice(kPath);  // the arrival reaches the window, which opens the device again
  EXPECT_TRUE(sim::DeviceFactsOf(kPath)->open);
  EXPECT_EQ(sim::DeviceNotificationFacts().handleRegistrations, 1u);
  EXPECT_EQ(WriteText("after"), 5);
  EXPECT_EQ(log_->AllBytes(), Bytes("after"));

  // And again: the new handle is watched as the first one was.
  sim::RemoveDevice(kPath);
  EXPECT_EQ(WriteText("gone again"), 0);
  log_ = PlugUsbDevice(kPath);
  EXPECT_EQ(WriteText("back"), 4);
}

TEST_F(PinsetUsbPortTest, ARemovalAskedForWhileThePortIsOpenIsRefused) {
  ASSERT_TRUE(OpenLink());
  EXPECT_FALSE(sim::RequestDeviceRemoval(kPath));
  EXPECT_EQ(WriteText("still here"), 10);

  link_.Close();
  EXPECT_TRUE(sim::RequestDeviceRemoval(kPath)) << "nobody objects once the port is closed";
  EXPECT_FALSE(sim::DeviceFactsOf(kPath).has_value());
}

TEST_F(PinsetUsbPortTest, AFailedClassRegistrationFailsTheOpenAndLeavesNoHandle) {
  log_ = PlugUsbDevice(kPath);
  ASSERT_TRUE(link_.Create(PinsetSettings("P-8:" + kPath)));
  sim::FailSystemCall("RegisterDeviceNotificationA", 5);
  EXPECT_FALSE(link_.Open());
  EXPECT_FALSE(sim::DeviceFactsOf(kPath)->open);
  sim::ClearSystemCallFailures();
  // The class registration is tried on the first open of a port object only.
  ASSERT_TRUE(link_.Open());
  const sim::NotificationFacts facts = sim::DeviceNotificationFacts();
  EXPECT_EQ(facts.handleRegistrations, 1u);
  EXPECT_EQ(facts.classRegistrations, 0u);
}

TEST_F(PinsetUsbPortTest, CloseUnregistersBothNotificationsOnEitherFamily) {
  // Only a printer's leaving merely forgets the handle registration on the Windows 9x family; the
  // port's Close gives both registrations back on every system.
  for (const uint32_t version : {sim::kWindowsXp, sim::kWindows98}) {
    SCOPED_TRACE(version);
    sim::ResetAll();
    sim::SetWindowsVersion(version);
    ASSERT_TRUE(OpenLink());
    link_.Close();
    const sim::NotificationFacts after = sim::DeviceNotificationFacts();
    EXPECT_EQ(after.windows, 0u);
    EXPECT_EQ(after.handleRegistrations, 0u);
    EXPECT_EQ(after.classRegistrations, 0u);
  }
}

TEST_F(PinsetUsbPortTest, TheWindowAnswersTrueToEverythingButAQueryForItsOwnHandle) {
  printerlink::UsbPort port(printerlink::LinkVariant::PinsetVariant);
  log_ = PlugUsbDevice(kPath);
  printerlink::PortSettings settings;
  settings.portName = kPath;
  ASSERT_TRUE(port.SetUp(settings) && port.Open());
  os::DeviceBroadcast other;
  other.size = os::kDevBroadcastHandleSize;
  other.deviceType = os::kDbtDevtypHandle;
  other.handle = 0x1234;
  EXPECT_EQ(port.OnDeviceChange(os::kDbtDeviceQueryRemove, nullptr), os::kTrue);
  EXPECT_EQ(port.OnDeviceChange(os::kDbtDeviceQueryRemove, &other), os::kTrue);
  EXPECT_EQ(port.OnDeviceChange(os::kDbtDeviceRemoveComplete, &other), os::kTrue);
  EXPECT_EQ(port.State(), printerlink::UsbPort::DeviceState::Present);
  EXPECT_TRUE(sim::DeviceFactsOf(kPath)->open) << "another device's removal leaves this one open";
}

}  // namespace
