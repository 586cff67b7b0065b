// The Logoloft build's serial port on the simulated machine: the line it sets per handshake pair,
// a printer that is off, writes retried after a time-out, the reader thread filling the receive
// buffer, a full buffer, and closing while the printer sends.
#include <gtest/gtest.h>

#include "link/PrinterLink.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimDevices.h"
#include "tests/fixtures/PortFixture.h"

namespace {

// The simulated serial port every test here opens.
constexpr const char* kCom = "COM2";

// OpenWith adds a simulated COM device at kCom that plays the given replies, then opens the link
// with the given settings.
class LogoloftComPortTest : public PortTest {
 protected:
  bool OpenWith(const printerlink::PortSettings& settings, std::vector<sim::PeerReply> replies = {}) {
    return PortTest::OpenWith(sim::AddComPort, kCom, settings, std::move(replies));
  }
};

// hwFlow 0 selects DTR/DSR handshaking and 1 selects RTS/CTS; flowControl 1 adds XON/XOFF in both
// directions.
TEST_F(LogoloftComPortTest, OpenSetsTheModelsHandshakePairAndXonXoffOnTop) {
  const struct {
    int hwFlow;
    int flowControl;
    bool ctsFlow, dsrFlow;
    uint8_t dtr, rts;
    bool xonXoff;
  } cases[] = {
      {0, 0, false, true, os::kDtrControlHandshake, os::kRtsControlDisable, false},
      {0, 1, false, true, os::kDtrControlHandshake, os::kRtsControlDisable, true},
      {1, 0, true, false, os::kDtrControlDisable, os::kRtsControlHandshake, false},
      {1, 1, true, false, os::kDtrControlDisable, os::kRtsControlHandshake, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hwFlow " << c.hwFlow << " flowControl " << c.flowControl);
    sim::ResetAll();
    printerlink::PortSettings settings = LogoloftSettings(kCom, c.hwFlow, c.flowControl);
    // Baud rate, parity and stop bits are set to values other than the defaults, so the checks
    // below show they pass into the DCB unchanged.
    settings.baudRate = 38400;
    settings.parity = 2;
    settings.stopBits = 2;
    ASSERT_TRUE(OpenWith(settings));
    const std::optional<sim::DeviceFacts> facts = sim::DeviceFactsOf(kCom);
    ASSERT_TRUE(facts && facts->open);
    const os::Dcb& dcb = facts->dcb;
    EXPECT_EQ(dcb.BaudRate, 38400u);
    // The byte size is 8 in every case, whatever the settings.
    EXPECT_EQ(dcb.ByteSize, 8);
    EXPECT_EQ(dcb.Parity, 2);
    EXPECT_TRUE(dcb.fParity);
    EXPECT_EQ(dcb.StopBits, 2);
    EXPECT_EQ(dcb.fOutxCtsFlow, c.ctsFlow);
    EXPECT_EQ(dcb.fOutxDsrFlow, c.dsrFlow);
    EXPECT_EQ(dcb.fDtrControl, c.dtr);
    EXPECT_EQ(dcb.fRtsControl, c.rts);
    EXPECT_EQ(dcb.fOutX, c.xonXoff);
    EXPECT_EQ(dcb.fInX, c.xonXoff);
    EXPECT_FALSE(dcb.fDsrSensitivity || dcb.fTXContinueOnXoff || dcb.fNull);
    // The record's time-outs are replaced by the fixed ones.
    EXPECT_EQ(facts->timeouts.ReadIntervalTimeout, 10u);
    EXPECT_EQ(facts->timeouts.ReadTotalTimeoutMultiplier, 10u);
    EXPECT_EQ(facts->timeouts.ReadTotalTimeoutConstant, 100u);
    EXPECT_EQ(facts->timeouts.WriteTotalTimeoutMultiplier, 5u);
    EXPECT_EQ(facts->timeouts.WriteTotalTimeoutConstant, 3000u);
    // Exactly one purge, done during the open.
    EXPECT_EQ(facts->purges, 1u);
    // One 200 ms settling sleep follows the open.
    EXPECT_EQ(SleepDurations(), std::vector<uint32_t>{200});
    // Closed before the next case resets the machine, so the port is not left open.
    link_.Close();
  }
}

// For each scene, Open fails, the port is not left open, and a later write delivers nothing.
TEST_F(LogoloftComPortTest, APrinterThatCannotTakeBytesFailsOpenAndLeavesNoHandle) {
  const struct {
    const char* name;
    int hwFlow;
    void (*scene)();
  } cases[] = {
      {"printer off, DTR/DSR", 0, [] { sim::SetPrinterPower(kCom, false); }},
      {"printer off, RTS/CTS", 1, [] { sim::SetPrinterPower(kCom, false); }},
      {"handshake held down", 1, [] { sim::HoldHandshake(kCom, 0, sim::kHoldForever); }},
      {"no such handshake pair", 2, [] {}},
      {"nothing at the port", 0, [] { sim::RemoveDevice(kCom); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sim::ResetAll();
    // Recreated after ResetAll, because log_ records what reaches this device.
    log_ = AddScriptedDevice(sim::AddComPort, kCom);
    c.scene();
    // Create succeeds in every case; only Open fails.
    ASSERT_TRUE(link_.Create(LogoloftSettings(kCom, c.hwFlow)));
    EXPECT_FALSE(link_.Open());
    EXPECT_EQ(SleepDurations(), std::vector<uint32_t>{200}) << "the settling sleep comes whatever the outcome";
    const std::optional<sim::DeviceFacts> facts = sim::DeviceFactsOf(kCom);
    EXPECT_FALSE(facts && facts->open);
    const uint8_t byte = 0x10;
    EXPECT_EQ(link_.Write(&byte, 1), 0);
    EXPECT_TRUE(log_->chunks.empty());
  }
}

TEST_F(LogoloftComPortTest, AWriteThatTimesOutPartWayResumesAfter1500Ms) {
  ASSERT_TRUE(OpenWith(LogoloftSettings(kCom, 1)));
  // The printer takes 200 bytes, then holds CTS down for longer than the device write time-out
  // (3000 ms + 5 ms x 1200 bytes = 9000 ms).
  sim::HoldHandshake(kCom, 200, 10000);
  const std::vector<uint8_t> data = Pattern(1200);
  const uint32_t startMs = sim::NowMs();
  // The write reports all 1200 bytes, though the port took them in two attempts.
  EXPECT_EQ(link_.Write(data.data(), 1200), 1200);
  EXPECT_EQ(log_->ChunkSizes(), (std::vector<size_t>{200, 1000}));
  // The second attempt starts 9000 ms after the first, when the device time-out ends, plus the
  // 1500 ms pause: startMs + 10500, after the 10000 ms hold has ended.
  EXPECT_EQ(log_->ChunkTimes(), (std::vector<uint32_t>{startMs, startMs + 9000 + 1500}));
  EXPECT_EQ(log_->AllBytes(), data);
}

TEST_F(LogoloftComPortTest, AWriteGivesUpAfterTwentySecondsWithTheBytesTaken) {
  ASSERT_TRUE(OpenWith(LogoloftSettings(kCom, 0)));
  sim::HoldHandshake(kCom, 100, sim::kHoldForever);
  const std::vector<uint8_t> data = Pattern(400);
  const uint32_t startMs = sim::NowMs();
  // Returns the 100 bytes the printer took before it held the handshake forever.
  EXPECT_EQ(link_.Write(data.data(), 400), 100);
  // Attempts of 3000 ms + 5 ms per remaining byte, 1500 ms apart, until 20 s have passed.
  const uint32_t tookMs = sim::NowMs() - startMs;
  EXPECT_GE(tookMs, 20000u);
  // The end may overshoot 20 s by at most one more attempt of 3000 + 5 x 400 ms and one 1500 ms
  // pause.
  EXPECT_LE(tookMs, 20000u + 3000u + 5u * 400u + 1500u);
  EXPECT_EQ(log_->AllBytes(), std::vector<uint8_t>(data.begin(), data.begin() + 100));
}

TEST_F(LogoloftComPortTest, AReadOfTenWithFourBufferedSleepsOnceAndReturnsWhatCame) {
  // Times from the opening; the port is ready, and purged, 200 ms after it.
  ASSERT_TRUE(OpenWith(LogoloftSettings(kCom), {{250, {1, 2, 3, 4}}, {900, {5, 6}}, {3200, {7}}}));
  // OpenWith ends at 200 ms, so the clock is now at 300 ms, after the bytes sent at 250 ms.
  sim::AdvanceMs(100);  // the reader has collected the first four bytes
  uint8_t buffer[10] = {};
  const uint32_t startMs = sim::NowMs();
  // Four bytes are short of ten, so the read sleeps its full 1000 ms once, which covers the bytes
  // sent at 900 ms, and returns the six it has.
  EXPECT_EQ(link_.Read(buffer, 10, 1000), 6);
  EXPECT_EQ(sim::NowMs() - startMs, 1000u);
  EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 6), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
  // Enough bytes buffered: no sleep at all.
  sim::AdvanceMs(3000);
  const size_t sleeps = sim::Sleeps().size();
  EXPECT_EQ(link_.Read(buffer, 1, 1000), 1);
  EXPECT_EQ(buffer[0], 7);
  EXPECT_EQ(sim::Sleeps().size(), sleeps);
  // Nothing is left, so the read returns 0.
  EXPECT_EQ(link_.Read(buffer, 10, 1000), 0);
}

TEST_F(LogoloftComPortTest, BytesArrivingWhileNobodyReadsWaitInArrivalOrder) {
  // What came before the open's purge is gone.
  ASSERT_TRUE(OpenWith(LogoloftSettings(kCom), {{100, Bytes("purged ")}, {300, Bytes("first ")}, {2500, Bytes("second ")}, {9000, Bytes("third")}}));
  sim::AdvanceMs(10000);
  std::vector<uint8_t> buffer(18);
  // Six, seven and five bytes make the 18 requested.
  ASSERT_EQ(link_.Read(buffer.data(), 18, 1000), 18);
  EXPECT_EQ(buffer, Bytes("first second third"));
}

TEST_F(LogoloftComPortTest, AFullReceiveBufferLeavesTheRestWithTheDriverUntilReadMakesRoom) {
  printerlink::PortSettings settings = LogoloftSettings(kCom);
  settings.rxBufferSize = 8;
  // Twenty bytes arrive at once into a buffer of eight; the reader keeps eight and leaves twelve
  // with the driver.
  ASSERT_TRUE(OpenWith(settings, {{220, Bytes("0123456789ABCDEFGHIJ")}}));
  sim::AdvanceMs(500);
  uint8_t buffer[30] = {};
  ASSERT_EQ(link_.Read(buffer, 8, 1000), 8);
  EXPECT_EQ(std::string(buffer, buffer + 8), "01234567");
  // The buffer was empty when the read began, so it slept and found eight more.
  ASSERT_EQ(link_.Read(buffer, 30, 1000), 8) << "the buffer filled again while the caller slept";
  EXPECT_EQ(std::string(buffer, buffer + 8), "89ABCDEF");
  ASSERT_EQ(link_.Read(buffer, 30, 1000), 4);
  EXPECT_EQ(std::string(buffer, buffer + 4), "GHIJ");
}

TEST_F(LogoloftComPortTest, CloseWhileThePrinterSendsEndsTheReaderAndTheOpenCanBeRepeated) {
  std::vector<sim::PeerReply> stream;
  // Sends a byte every 7 ms for 5 s; each byte is its send time truncated to eight bits, so the
  // byte sent at 1995 ms is 203.
  for (uint32_t at = 0; at < 5000; at += 7) stream.push_back({at, {static_cast<uint8_t>(at)}});
  ASSERT_TRUE(OpenWith(LogoloftSettings(kCom), stream));
  sim::AdvanceMs(1003);
  const uint32_t startMs = sim::NowMs();
  link_.Close();
  // Close stops the reader within 2 s of simulated time, though the printer is still sending.
  EXPECT_LT(sim::NowMs() - startMs, 2000u);
  EXPECT_FALSE(sim::DeviceFactsOf(kCom)->open);
  EXPECT_EQ(log_->disconnects, 1);
  uint8_t byte = 0;
  // After Close, reads and writes return 0 instead of reaching the device.
  EXPECT_EQ(link_.Read(&byte, 1, 1000), 0);
  EXPECT_EQ(link_.Write(&byte, 1), 0);

  // The closed port object stays with the link and opens again with an empty buffer.
  ASSERT_TRUE(link_.Open());
  // Reopening the same link makes a second connection to the device.
  EXPECT_EQ(log_->connections, 2);
  sim::AdvanceMs(20);
  // A time-out of 0 still returns a byte that is already buffered.
  EXPECT_EQ(link_.Read(&byte, 1, 0), 1);
  EXPECT_EQ(byte, 203u) << "the first byte the printer sent after the second opening's purge";
}

}  // namespace
