// The Logoloft build's USB port on the simulated machine: writes in pieces of at most 4096 bytes,
// one read per call, and a printer that is busy or leaves.
#include <gtest/gtest.h>

#include "link/UsbPort.h"
#include "platform/os/DeviceIo.h"
#include "tests/fixtures/PortFixture.h"
#include "tests/fixtures/UsbScene.h"

namespace {

// Built by UsbPath from vendor, product and instance tokens. It serves both as the plugged
// device's path and as the port name in the settings.
const std::string kPath = UsbPath("2f1a", "001f", "5&1a2b3c4d&0&1");

class LogoloftUsbPortTest : public PortTest {
 protected:
  bool OpenWith(std::vector<sim::PeerReply> replies = {}) {
    return PortTest::OpenWith(sim::AddUsbPrinter, kPath, LogoloftSettings(kPath), std::move(replies));
  }
};

// 10000 bytes go as 4096 + 4096 + 1808. The i * 7 pattern makes a misplaced or dropped piece show
// in AllBytes. A null buffer or a zero count returns 0.
TEST_F(LogoloftUsbPortTest, WritesGoInPiecesOfAtMost4096Bytes) {
  const struct {
    uint32_t count;
    std::vector<size_t> pieces;
  } cases[] = {{1, {1}}, {4096, {4096}}, {4097, {4096, 1}}, {10000, {4096, 4096, 1808}}};
  ASSERT_TRUE(OpenWith());
  EXPECT_EQ(link_.Kind(), printerlink::LinkKind::USB);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // The log is cleared before each case so ChunkSizes shows only that write's pieces.
    log_->chunks.clear();
    std::vector<uint8_t> data(c.count);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    EXPECT_EQ(link_.Write(data.data(), c.count), static_cast<int>(c.count));
    EXPECT_EQ(log_->ChunkSizes(), c.pieces);
    EXPECT_EQ(log_->AllBytes(), data);
  }
  EXPECT_EQ(link_.Write(nullptr, 5), 0);
  const uint8_t byte = 0x10;
  EXPECT_EQ(link_.Write(&byte, 0), 0);
}

// The reply is scripted at 300 ms and the device wait is set to 500 ms. The read returns the two
// bytes at 500 ms; the buffer has room for 8. A second read then finds nothing and returns 0.
TEST_F(LogoloftUsbPortTest, AReadTakesWhatTheClassDriverHasWithinItsWait) {
  ASSERT_TRUE(OpenWith({{300, {0x37, 0x22}}}));
  sim::SetUsbReadWaitMs(kPath, 500);
  uint8_t buffer[8] = {};
  const uint64_t start = sim::NowMs();
  EXPECT_EQ(link_.Read(buffer, sizeof(buffer), 1000), 2) << "the time-out of the call is not used";
  EXPECT_EQ(buffer[0], 0x37);
  EXPECT_EQ(sim::NowMs() - start, 500u);
  EXPECT_EQ(link_.Read(buffer, sizeof(buffer), 1000), 0);
}

TEST_F(LogoloftUsbPortTest, OpenFailsForAPrinterThatIsAbsentOrHeldElsewhere) {
  printerlink::PortSettings settings = LogoloftSettings(kPath);
  ASSERT_TRUE(link_.Create(settings));
  EXPECT_FALSE(link_.Open()) << "nothing plugged in";
  log_ = PlugUsbDevice(kPath);
  // Share mode 0 gives this handle sole use of the device, so the link's Open must fail until it
  // is closed.
  const os::Handle other = os::CreateFileA(kPath.c_str(), os::kGenericRead | os::kGenericWrite, 0, os::kOpenExisting, 0);
  EXPECT_FALSE(link_.Open()) << "another program holds it";
  os::CloseHandle(other);
  ASSERT_TRUE(link_.Open());
  EXPECT_TRUE(sim::DeviceFactsOf(kPath)->open);
  link_.Close();
  EXPECT_FALSE(sim::DeviceFactsOf(kPath)->open);
  uint8_t byte = 0;
  EXPECT_EQ(link_.Write(&byte, 1), 0) << "closed";
  ASSERT_TRUE(link_.Open()) << "the closed Logoloft port opens again";
}

TEST_F(LogoloftUsbPortTest, APieceThatFailsFailsTheWholeWrite) {
  ASSERT_TRUE(OpenWith());
  // Once the device is gone, not one piece of the 5000-byte write is logged and the call returns
  // 0.
  sim::RemoveDevice(kPath);
  std::vector<uint8_t> data(5000, 0x55);
  EXPECT_EQ(link_.Write(data.data(), 5000), 0);
  EXPECT_TRUE(log_->chunks.empty());
  // Logoloft has no notification window: the printer plugged in again is not opened by itself.
  log_ = PlugUsbDevice(kPath);
  EXPECT_EQ(link_.Write(data.data(), 5000), 0);
  EXPECT_EQ(sim::DeviceNotificationFacts().windows, 0u);
}

}  // namespace
