// The Logoloft build's parallel port on the simulated machine: opened without asking the printer,
// time-outs that bound every wait, and the Windows 9x family's read values.
#include <gtest/gtest.h>

#include "link/LptPort.h"
#include "link/PrinterLink.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimDevices.h"
#include "platform/sim/SimSystem.h"
#include "tests/fixtures/PortFixture.h"

namespace {

// Device name for every parallel-port test here. It is also the one name SetUp accepts in the
// first test.
constexpr const char* kLpt = "LPT1";

// Fixture whose OpenWith always registers a simulated parallel port under kLpt, so each test
// supplies only settings and scripted peer replies.
class LogoloftLptPortTest : public PortTest {
 protected:
  bool OpenWith(const printerlink::PortSettings& settings, std::vector<sim::PeerReply> replies = {}) {
    return PortTest::OpenWith(sim::AddParallelPort, kLpt, settings, std::move(replies));
  }
};

// SetUp accepts only "LPT1" as written. A serial name, an empty string, the lower-case form and a
// USB name are each refused, and Open after a refused SetUp fails as well.
TEST_F(LogoloftLptPortTest, SetUpTakesOnlyLptNames) {
  for (const char* name : {"COM1", "", "lpt1", "USB001"}) {
    printerlink::LptPort port(printerlink::LinkVariant::LogoloftVariant);
    EXPECT_FALSE(port.SetUp(LogoloftSettings(name))) << name;
    EXPECT_FALSE(port.Open()) << name;
  }
  printerlink::LptPort port(printerlink::LinkVariant::LogoloftVariant);
  EXPECT_TRUE(port.SetUp(LogoloftSettings("LPT1")));
}

// From the rows: a zero read interval on the record becomes 100 ms with a 0 multiplier and a 1000
// ms constant. On the 9x family all three read fields become 100, even Pinset's 10/10/10. A zero
// write multiplier and constant become 5 and 3000. A read interval of 0xFFFFFFFF leaves the whole
// record as it was.
TEST_F(LogoloftLptPortTest, TimeOutsBoundEveryWaitTheRecordLeavesOpen) {
  const struct {
    const char* name;
    printerlink::CommTimeouts record;
    bool windows9x;
    printerlink::CommTimeouts applied;
  } cases[] = {
      {"Logoloft", {0, 0, 0, 5, 3000}, false, {100, 0, 1000, 5, 3000}},
      {"two-colour dialog", {0, 0, 0, 5, 10000}, false, {100, 0, 1000, 5, 10000}},
      {"Logoloft on 9x", {0, 0, 0, 5, 3000}, true, {100, 100, 100, 5, 3000}},
      {"Pinset", {10, 10, 10, 0, 0}, false, {10, 10, 10, 5, 3000}},
      {"Pinset on 9x", {10, 10, 10, 0, 0}, true, {100, 100, 100, 5, 3000}},
      {"a read that returns at once", {0xFFFFFFFFu, 0, 0, 5, 3000}, false, {0xFFFFFFFFu, 0, 0, 5, 3000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const printerlink::CommTimeouts t = printerlink::LptTimeoutsInEffect(c.record, c.windows9x);
    // All five fields are compared as one vector, so a failing row prints every field side by
    // side.
    EXPECT_EQ(std::vector<uint32_t>({t.ReadIntervalTimeout, t.ReadTotalTimeoutMultiplier, t.ReadTotalTimeoutConstant,
                                     t.WriteTotalTimeoutMultiplier, t.WriteTotalTimeoutConstant}),
              std::vector<uint32_t>({c.applied.ReadIntervalTimeout, c.applied.ReadTotalTimeoutMultiplier,
                                     c.applied.ReadTotalTimeoutConstant, c.applied.WriteTotalTimeoutMultiplier,
                                     c.applied.WriteTotalTimeoutConstant}));
  }
}

// The printer is switched off before Open, yet Open succeeds. It leaves the port open with one
// purge and no sleep, showing that opening does not ask the printer.
TEST_F(LogoloftLptPortTest, OpensWithThePrinterOffAndTheFirstWriteTimesOut) {
  // The device is registered without OpenWith so its power can be turned off before Create and
  // Open.
  log_ = AddScriptedDevice(sim::AddParallelPort, kLpt);
  sim::SetPrinterPower(kLpt, false);
  ASSERT_TRUE(link_.Create(LogoloftSettings(kLpt)));
  ASSERT_TRUE(link_.Open());
  const std::optional<sim::DeviceFacts> facts = sim::DeviceFactsOf(kLpt);
  EXPECT_TRUE(facts->open);
  EXPECT_EQ(facts->timeouts.WriteTotalTimeoutConstant, 3000u);
  EXPECT_EQ(facts->purges, 1u);
  EXPECT_TRUE(sim::Sleeps().empty());
  const std::vector<uint8_t> data = Pattern(100);
  const uint32_t startMs = sim::NowMs();
  EXPECT_EQ(link_.Write(data.data(), 100), 0);
  // A failed write lasts the write constant plus the multiplier per byte: 3000 + 5 × 100 = 3500
  // ms, and nothing reaches the device.
  EXPECT_EQ(sim::NowMs() - startMs, 3000u + 5u * 100u);
  EXPECT_TRUE(log_->chunks.empty());
}

TEST_F(LogoloftLptPortTest, WritesGoOutWholeAndReadsEndWithinTheirBound) {
  // One scripted reply of two bytes arrives at 400 ms.
  ASSERT_TRUE(OpenWith(LogoloftSettings(kLpt), {{400, {0x14, 0x00}}}));
  const std::vector<uint8_t> data = Pattern(5000);
  EXPECT_EQ(link_.Write(data.data(), 5000), 5000);
  EXPECT_EQ(log_->AllBytes(), data);

  uint8_t reply[10] = {};
  uint32_t startMs = sim::NowMs();
  // Ten bytes are asked for but only two come. The read ends on the 100 ms interval after the
  // second byte, not at the 1000 ms bound.
  EXPECT_EQ(link_.Read(reply, 10, 1000), 2);
  EXPECT_EQ(sim::NowMs() - startMs, 400u + 100u) << "100 ms after the last byte";
  EXPECT_EQ(reply[0], 0x14);
  // A silent printer: the read ends 1000 ms after it started.
  startMs = sim::NowMs();
  EXPECT_EQ(link_.Read(reply, 10, 1000), 0);
  // With a zero read multiplier, a read that receives nothing ends at the applied 1000 ms
  // constant.
  EXPECT_EQ(sim::NowMs() - startMs, 1000u);
}

// On Windows 98 the applied read fields are 100/100/100. A 3-byte read with no reply therefore
// lasts 100 + 3 × 100 = 400 ms, whatever the 1000 passed to Read.
TEST_F(LogoloftLptPortTest, Windows9xReadsUseTheir100MsValues) {
  sim::SetWindowsVersion(sim::kWindows98);
  ASSERT_TRUE(OpenWith(LogoloftSettings(kLpt)));
  const os::CommTimeouts t = sim::DeviceFactsOf(kLpt)->timeouts;
  EXPECT_EQ(t.ReadIntervalTimeout, 100u);
  EXPECT_EQ(t.ReadTotalTimeoutMultiplier, 100u);
  EXPECT_EQ(t.ReadTotalTimeoutConstant, 100u);
  uint8_t reply[3];
  const uint32_t startMs = sim::NowMs();
  EXPECT_EQ(link_.Read(reply, 3, 1000), 0);
  EXPECT_EQ(sim::NowMs() - startMs, 100u + 3u * 100u);
}

// After Close a write returns 0 instead of reaching the device. Open works again on the same link
// without a new Create, and the peer counts a second connection.
TEST_F(LogoloftLptPortTest, CloseLeavesNoHandleAndTheSamePortOpensAgain) {
  ASSERT_TRUE(OpenWith(LogoloftSettings(kLpt)));
  link_.Close();
  EXPECT_FALSE(sim::DeviceFactsOf(kLpt)->open);
  const uint8_t byte = 0x0A;
  EXPECT_EQ(link_.Write(&byte, 1), 0);
  ASSERT_TRUE(link_.Open());
  EXPECT_EQ(link_.Write(&byte, 1), 1);
  EXPECT_EQ(log_->connections, 2);
}

}  // namespace
