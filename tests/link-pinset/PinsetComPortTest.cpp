// The Pinset build's serial port on the simulated machine: CTS and DSR handshaking always on with
// Xon/Xoff for every flow choice but "Hardware", DSR checked at open, synchronous reads and writes
// bounded by the fixed time-outs, and the port object gone after Close.
#include <gtest/gtest.h>

#include "link/PrinterLink.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimDevices.h"
#include "tests/fixtures/PortFixture.h"

namespace {

constexpr const char* kCom = "\\\\.\\COM11";

class PinsetComPortTest : public PortTest {
 protected:
  bool OpenWith(const printerlink::PortSettings& settings, std::vector<sim::PeerReply> replies = {}) {
    return PortTest::OpenWith(sim::AddComPort, "COM11", settings, std::move(replies));
  }
};

TEST_F(PinsetComPortTest, HandshakeLinesAreAlwaysOnAndXonXoffFollowsTheFlowChoice) {
  const struct {
    int flowControl;
    bool xonXoff;
  } cases[] = {{0, false}, {1, true}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flowControl);
    sim::ResetAll();
    printerlink::PortSettings settings = PinsetSettings(kCom, c.flowControl);
    settings.dataBits = 7;
    settings.parity = 3;
    ASSERT_TRUE(OpenWith(settings));
    const std::optional<sim::DeviceFacts> facts = sim::DeviceFactsOf("COM11");
    const os::Dcb& dcb = facts->dcb;
    EXPECT_EQ(dcb.ByteSize, 7);
    EXPECT_EQ(dcb.Parity, 3);
    EXPECT_TRUE(dcb.fParity);
    EXPECT_TRUE(dcb.fOutxCtsFlow);
    EXPECT_TRUE(dcb.fOutxDsrFlow);
    EXPECT_EQ(dcb.fDtrControl, os::kDtrControlEnable);
    EXPECT_EQ(dcb.fRtsControl, os::kRtsControlEnable);
    EXPECT_EQ(dcb.fOutX, c.xonXoff);
    EXPECT_EQ(dcb.fInX, c.xonXoff);
    EXPECT_EQ(facts->timeouts.ReadTotalTimeoutConstant, 100u);
    EXPECT_EQ(facts->timeouts.WriteTotalTimeoutConstant, 3000u);
    EXPECT_EQ(facts->purges, 1u);
    EXPECT_EQ(SleepDurations(), std::vector<uint32_t>{100});
    // A second Open of the held port only answers whether it is open.
    EXPECT_TRUE(link_.Open());
    EXPECT_EQ(log_->connections, 1);
    link_.Close();
    EXPECT_FALSE(link_.HasPort());
    EXPECT_FALSE(sim::DeviceFactsOf("COM11")->open);
  }
}

TEST_F(PinsetComPortTest, APrinterThatIsOffFailsOpenAndLeavesNoHandle) {
  log_ = AddScriptedDevice(sim::AddComPort, "COM11");
  sim::SetPrinterPower("COM11", false);
  ASSERT_TRUE(link_.Create(PinsetSettings(kCom)));
  EXPECT_FALSE(link_.Open());
  EXPECT_FALSE(sim::DeviceFactsOf("COM11")->open);
  EXPECT_EQ(SleepDurations(), std::vector<uint32_t>{100});
  // Switched on, the same port object opens.
  sim::SetPrinterPower("COM11", true);
  EXPECT_TRUE(link_.Open());
}

TEST_F(PinsetComPortTest, AHeldWriteEndsByTheDeviceTimeOutWithWhatWasTaken) {
  ASSERT_TRUE(OpenWith(PinsetSettings(kCom)));
  sim::HoldHandshake("COM11", 30, sim::kHoldForever);
  const std::vector<uint8_t> data = Pattern(200);
  const uint32_t startMs = sim::NowMs();
  EXPECT_EQ(link_.Write(data.data(), 200), 30);
  EXPECT_EQ(sim::NowMs() - startMs, 3000u + 5u * 200u);
  EXPECT_EQ(log_->AllBytes(), std::vector<uint8_t>(data.begin(), data.begin() + 30));
}

TEST_F(PinsetComPortTest, AReadEndsAfterTheLastByteOrByItsTotalTimeOut) {
  // Times from the opening; the port is purged 100 ms after it.
  ASSERT_TRUE(OpenWith(PinsetSettings(kCom), {{150, {0x5F, 'P', '-', '8', 0x00}}}));
  const uint8_t query[] = {0x1D, 0x49, 0x43};
  ASSERT_EQ(link_.Write(query, 3), 3);
  EXPECT_EQ(log_->AllBytes(), std::vector<uint8_t>(query, query + 3));
  uint8_t reply[20] = {};
  uint32_t startMs = sim::NowMs();
  EXPECT_EQ(link_.Read(reply, 20, 1000), 5);
  EXPECT_EQ(sim::NowMs() - startMs, 50u + 10u) << "10 ms after the last byte; the 1000 ms are not used";
  EXPECT_EQ(std::vector<uint8_t>(reply, reply + 5), (std::vector<uint8_t>{0x5F, 'P', '-', '8', 0x00}));
  startMs = sim::NowMs();
  EXPECT_EQ(link_.Read(reply, 20, 1000), 0);
  EXPECT_EQ(sim::NowMs() - startMs, 100u + 10u * 20u);
}

}  // namespace
