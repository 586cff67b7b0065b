// The simulated machine's devices: opening by name, serial line settings and modem lines, the
// handshake holding writes up, read time-outs, the receive queue, overlapped transfers, the
// parallel status byte, USB printers that leave, and the Windows version.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Comm.h"
#include "platform/os/DeviceIo.h"
#include "platform/os/Handles.h"
#include "platform/os/LastError.h"
#include "platform/os/Synch.h"
#include "platform/os/Version.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimDevices.h"
#include "platform/sim/SimSystem.h"
#include "tests/fixtures/ScriptedPeer.h"
#include "tests/platform/SimFixture.h"

namespace {

constexpr const char* kCom = "COM3";
constexpr const char* kLpt = "LPT1";
constexpr const char* kUsb = "\\\\?\\usb#vid_0dd4&pid_0195#5&1a2b3c&0&1#{28d78fad-5a12-11d1-ae5b-0000f803a8c2}";
// As a read interval with both read totals at 0, this value makes a read return at once with what
// is queued.
constexpr uint32_t kMaxDword = 0xFFFFFFFFu;

using AddDevice = void (*)(const std::string&, sim::PeerFactory);

class SimDevicesTest : public SimFixture {
 protected:
  // Adds a device whose printer logs what it takes and sends `replies` (at their absolute times).
  std::shared_ptr<PeerLog> AddScripted(AddDevice add, const std::string& name, std::vector<sim::PeerReply> replies = {}) {
    auto log = std::make_shared<PeerLog>();
    // The factory runs on every open of the device and builds a fresh ScriptedPeer with its own
    // copy of the replies. All connections share one log, which the caller keeps after the port
    // closes.
    add(name, [log, replies](uint32_t) {
      ++log->connections;
      return std::make_unique<ScriptedPeer>(log, std::deque<sim::PeerReply>(replies.begin(), replies.end()),
                                            static_cast<size_t>(-1));
    });
    return log;
  }

  // Share mode 0 asks to hold the device alone.
  static os::Handle Open(const std::string& name, uint32_t flags = 0) {
    return os::CreateFileA(name.c_str(), os::kGenericRead | os::kGenericWrite, 0, os::kOpenExisting, flags);
  }

  // An open serial port whose printer sends `replies`, with `timeouts` set.
  os::Handle OpenCom(const os::CommTimeouts& timeouts, std::vector<sim::PeerReply> replies = {}, uint32_t flags = 0) {
    // The log is kept in log_ for the test's checks. EXPECT is used because ASSERT cannot appear
    // in a function returning a value, so a failed open hands back kInvalidHandleValue and the
    // test goes on.
    log_ = AddScripted(sim::AddComPort, kCom, std::move(replies));
    os::Handle port = Open(kCom, flags);
    EXPECT_NE(port, os::kInvalidHandleValue);
    EXPECT_TRUE(os::SetCommTimeouts(port, timeouts));
    return port;
  }

  static void SetDsrFlow(os::Handle port, bool on) {
    os::Dcb dcb;
    ASSERT_TRUE(os::GetCommState(port, dcb));
    // A valid baud rate is set along with the flag, so the call does not depend on the rate the
    // port reported. SetCommState refuses a rate of 0.
    dcb.BaudRate = 19200;
    dcb.fOutxDsrFlow = on;
    ASSERT_TRUE(os::SetCommState(port, dcb));
  }

  static std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

  std::shared_ptr<PeerLog> log_;
};

TEST_F(SimDevicesTest, OpeningFollowsWhatIsAttachedAndWhoHasItOpen) {
  std::shared_ptr<PeerLog> log = AddScripted(sim::AddComPort, "COM10");
  // No COM2 was added, so the open fails with not found.
  EXPECT_EQ(Open("COM2"), os::kInvalidHandleValue);
  EXPECT_EQ(os::GetLastError(), os::kErrorFileNotFound);

  os::Handle first = Open("\\\\.\\COM10");
  ASSERT_NE(first, os::kInvalidHandleValue);
  EXPECT_TRUE(sim::DeviceFactsOf("COM10")->open);
  EXPECT_EQ(Open("com10"), os::kInvalidHandleValue);
  // The device is held, so a second open is refused, here with access denied.
  EXPECT_EQ(os::GetLastError(), os::kErrorAccessDenied);

  ASSERT_TRUE(os::CloseHandle(first));
  EXPECT_FALSE(sim::DeviceFactsOf("COM10")->open);
  // Closing drops the printer's connection, and a new open makes a second one through the factory.
  EXPECT_EQ(log->disconnects, 1);
  os::Handle again = Open("COM10");
  EXPECT_NE(again, os::kInvalidHandleValue);
  EXPECT_EQ(log->connections, 2);
}

TEST_F(SimDevicesTest, LineSettingsAndTimeOutsAreKeptAsSet) {
  const os::CommTimeouts timeouts{kMaxDword, 0, 0, 5, 3000};
  os::Handle port = OpenCom(timeouts);
  os::Dcb dcb;
  ASSERT_TRUE(os::GetCommState(port, dcb));
  dcb.BaudRate = 38400;
  dcb.ByteSize = 7;
  dcb.Parity = 2;
  dcb.StopBits = 2;
  dcb.fOutxDsrFlow = true;
  dcb.fDtrControl = os::kDtrControlHandshake;
  dcb.fRtsControl = os::kRtsControlToggle;
  dcb.fOutX = true;
  dcb.XonLim = 2048;
  ASSERT_TRUE(os::SetCommState(port, dcb));

  os::Dcb read;
  ASSERT_TRUE(os::GetCommState(port, read));
  std::optional<sim::DeviceFacts> facts = sim::DeviceFactsOf(kCom);
  ASSERT_TRUE(facts);
  // Each setting must read back the same through the port and through the simulator's own record
  // of the device.
  for (const os::Dcb* seen : {&read, &facts->dcb}) {
    EXPECT_EQ(seen->BaudRate, 38400u);
    EXPECT_EQ(seen->ByteSize, 7);
    EXPECT_EQ(seen->Parity, 2);
    EXPECT_EQ(seen->StopBits, 2);
    EXPECT_TRUE(seen->fOutxDsrFlow);
    // Not set above, so it stays off.
    EXPECT_FALSE(seen->fOutxCtsFlow);
    EXPECT_EQ(seen->fDtrControl, os::kDtrControlHandshake);
    EXPECT_EQ(seen->fRtsControl, os::kRtsControlToggle);
    EXPECT_TRUE(seen->fOutX);
    EXPECT_EQ(seen->XonLim, 2048);
  }
  os::CommTimeouts readTimeouts;
  ASSERT_TRUE(os::GetCommTimeouts(port, readTimeouts));
  for (const os::CommTimeouts* seen : {&readTimeouts, &facts->timeouts}) {
    EXPECT_EQ(seen->ReadIntervalTimeout, kMaxDword);
    EXPECT_EQ(seen->WriteTotalTimeoutMultiplier, 5u);
    EXPECT_EQ(seen->WriteTotalTimeoutConstant, 3000u);
  }

  os::Dcb bad = dcb;
  bad.BaudRate = 0;
  // A rate of 0 is refused, and the settings made before it stay.
  EXPECT_FALSE(os::SetCommState(port, bad));
  EXPECT_EQ(os::GetLastError(), os::kErrorInvalidParameter);
  EXPECT_EQ(sim::DeviceFactsOf(kCom)->dcb.BaudRate, 38400u);
}

struct ModemCase {
  const char* name;
  std::function<void()> scene;  // run with the port open at time 0
  // Milliseconds the clock moves on after the scene before the lines are read.
  uint32_t checkAtMs;
  uint32_t expectedLines;
};

class ModemLinesTest : public SimDevicesTest, public ::testing::WithParamInterface<ModemCase> {};

TEST_P(ModemLinesTest, FollowThePrintersPowerAndHandshake) {
  const ModemCase& c = GetParam();
  os::Handle port = OpenCom({});
  c.scene();
  sim::AdvanceMs(c.checkAtMs);
  // Filled with a value that matches no expected answer, so the check fails if the call leaves it
  // unwritten.
  uint32_t lines = 0xFFFF;
  ASSERT_TRUE(os::GetCommModemStatus(port, lines));
  EXPECT_EQ(lines, c.expectedLines);
}

// A hold runs from its start up to, but not including, its end. At 199 ms of a 200 ms hold both
// lines are down, and at 200 ms both are up. A hold that starts after 4 bytes has not begun while
// nothing has been written. Turning power off and then on again restores both lines.
INSTANTIATE_TEST_SUITE_P(
    Lines, ModemLinesTest,
    ::testing::Values(ModemCase{"PowerOn", [] {}, 0, os::kMsDsrOn | os::kMsCtsOn},
                      ModemCase{"PowerOff", [] { sim::SetPrinterPower(kCom, false); }, 0, 0},
                      ModemCase{"PowerBackOn",
                                [] {
                                  sim::SetPrinterPower(kCom, false);
                                  sim::SetPrinterPower(kCom, true);
                                },
                                0, os::kMsDsrOn | os::kMsCtsOn},
                      ModemCase{"HeldForEver", [] { sim::HoldHandshake(kCom, 0, sim::kHoldForever); }, 5000, 0},
                      ModemCase{"HeldWhileTheHoldLasts", [] { sim::HoldHandshake(kCom, 0, 200); }, 199, 0},
                      ModemCase{"UpWhenTheHoldEnds", [] { sim::HoldHandshake(kCom, 0, 200); }, 200,
                                os::kMsDsrOn | os::kMsCtsOn},
                      ModemCase{"UpUntilTheBytesBeforeTheHold", [] { sim::HoldHandshake(kCom, 4, 200); }, 0,
                                os::kMsDsrOn | os::kMsCtsOn}),
    [](const ::testing::TestParamInfo<ModemCase>& info) { return std::string(info.param.name); });

struct HeldWriteCase {
  const char* name;
  bool dsrFlow;
  // Bytes the printer takes before it drops its lines.
  uint32_t holdAfterBytes;
  uint32_t holdForMs;
  os::CommTimeouts timeouts;
  uint32_t expectedWritten;
  uint32_t expectedEndMs;
  // Sizes of the chunks the printer took, in order, and the times they arrived.
  std::vector<size_t> expectedChunks;
  std::vector<uint32_t> expectedChunkTimes;
};

class HeldWriteTest : public SimDevicesTest, public ::testing::WithParamInterface<HeldWriteCase> {};

// A synchronous write of 20 bytes while the printer holds its handshake lines down.
TEST_P(HeldWriteTest, EndsByTheWriteTimeOutOrTheEndOfTheHold) {
  const HeldWriteCase& c = GetParam();
  os::Handle port = OpenCom(c.timeouts);
  SetDsrFlow(port, c.dsrFlow);
  sim::HoldHandshake(kCom, c.holdAfterBytes, c.holdForMs);
  const std::vector<uint8_t> data = Bytes("0123456789abcdefghij");
  // 99 shows that the call always writes the count.
  uint32_t written = 99;
  // A write that ends by its time-out still returns true, with the count of bytes taken.
  EXPECT_TRUE(os::WriteFile(port, data.data(), static_cast<uint32_t>(data.size()), &written, nullptr));
  EXPECT_EQ(written, c.expectedWritten);
  EXPECT_EQ(sim::NowMs(), c.expectedEndMs);
  EXPECT_EQ(log_->ChunkSizes(), c.expectedChunks);
  EXPECT_EQ(log_->ChunkTimes(), c.expectedChunkTimes);
  EXPECT_EQ(log_->AllBytes(), std::vector<uint8_t>(data.begin(), data.begin() + written));
}

// The 700 ms end is the write total time-out. Held from the start, nothing is sent. Held after 8
// bytes, 8 go at 0 ms. A 300 ms hold lets 8 go at 0 ms and 12 at 300 ms, before the time-out. With
// every time-out at 0, the write waits out the 4000 ms hold and sends all 20 at once.
INSTANTIATE_TEST_SUITE_P(
    Writes, HeldWriteTest,
    ::testing::Values(
        // 500 + 10 * 20 bytes
        HeldWriteCase{"HeldFromTheStart", true, 0, sim::kHoldForever, {0, 0, 0, 10, 500}, 0, 700, {}, {}},
        HeldWriteCase{"HeldAfterSomeBytes", true, 8, sim::kHoldForever, {0, 0, 0, 10, 500}, 8, 700, {8}, {0}},
        HeldWriteCase{"WithoutFlowControlTheHoldIsIgnored", false, 0, sim::kHoldForever, {0, 0, 0, 10, 500}, 20, 0,
                      {20}, {0}},
        HeldWriteCase{"HoldEndingBeforeTheTimeOut", true, 8, 300, {0, 0, 0, 10, 500}, 20, 300, {8, 12}, {0, 300}},
        HeldWriteCase{"NoTimeOutWaitsForTheHoldToEnd", true, 0, 4000, {}, 20, 4000, {20}, {4000}}),
    [](const ::testing::TestParamInfo<HeldWriteCase>& info) { return std::string(info.param.name); });

struct ReadCase {
  const char* name;
  os::CommTimeouts timeouts;
  uint32_t count;
  std::string expectedBytes;
  uint32_t expectedEndMs;
};

class ReadTimeoutTest : public SimDevicesTest, public ::testing::WithParamInterface<ReadCase> {};

// The printer sends "AB" at 100 ms, "CDE" at 150 ms and "F" at 400 ms; a read starts at 0.
TEST_P(ReadTimeoutTest, EndsAsTheTimeOutsSay) {
  const ReadCase& c = GetParam();
  os::Handle port = OpenCom(c.timeouts, {{100, Bytes("AB")}, {150, Bytes("CDE")}, {400, Bytes("F")}});
  std::vector<uint8_t> buffer(c.count, 0);
  uint32_t got = 99;
  EXPECT_TRUE(os::ReadFile(port, buffer.data(), c.count, &got, nullptr));
  EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + got), c.expectedBytes);
  EXPECT_EQ(sim::NowMs(), c.expectedEndMs);
}

// The read total is the constant plus the multiplier per byte asked, 200 + 10 * 6 = 260, which
// ends before F at 400. The interval counts only between bytes, starting from the first. At 30 ms
// it ends after AB at 100 + 30 = 130. At 60 ms it covers the 50 ms gap to CDE and ends at 150 + 60
// = 210. Whichever of interval and total comes first ends the read. A count of 3 stops at 150
// after taking ABC of the five bytes there.
INSTANTIATE_TEST_SUITE_P(
    Reads, ReadTimeoutTest,
    ::testing::Values(ReadCase{"TotalLongEnoughForAll", {0, 0, 1000}, 6, "ABCDEF", 400},
                      ReadCase{"EndsWhenTheCountIsMet", {0, 0, 1000}, 3, "ABC", 150},
                      ReadCase{"TotalIsConstantPlusMultiplierPerByte", {0, 10, 200}, 6, "ABCDE", 260},
                      ReadCase{"TotalWithNothingArriving", {0, 0, 50}, 6, "", 50},
                      ReadCase{"IntervalShorterThanTheGap", {30, 0, 0}, 6, "AB", 130},
                      ReadCase{"IntervalCoversTheFirstGapOnly", {60, 0, 0}, 6, "ABCDE", 210},
                      ReadCase{"IntervalEndsBeforeTheTotal", {60, 0, 1000}, 6, "ABCDE", 210},
                      ReadCase{"TotalEndsBeforeTheInterval", {60, 0, 120}, 6, "AB", 120},
                      ReadCase{"MaxIntervalReturnsAtOnce", {kMaxDword, 0, 0}, 6, "", 0}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(SimDevicesTest, ReceiveQueueCountsArrivedBytesUntilPurged) {
  os::Handle port = OpenCom({kMaxDword, 0, 0, 0, 0}, {{100, Bytes("HELLO")}, {300, Bytes("!")}});
  uint32_t errors = 99;
  os::ComStat status;
  // At 99 ms nothing has arrived; one more millisecond brings all five bytes at once.
  sim::AdvanceMs(99);
  ASSERT_TRUE(os::ClearCommError(port, errors, status));
  EXPECT_EQ(errors, 0u);
  EXPECT_EQ(status.cbInQue, 0u);
  sim::AdvanceMs(1);
  ASSERT_TRUE(os::ClearCommError(port, errors, status));
  EXPECT_EQ(status.cbInQue, 5u);

  // Purging empties the queue and is counted in the device's record.
  ASSERT_TRUE(os::PurgeComm(port, os::kPurgeRxClear));
  ASSERT_TRUE(os::ClearCommError(port, errors, status));
  EXPECT_EQ(status.cbInQue, 0u);
  EXPECT_EQ(sim::DeviceFactsOf(kCom)->purges, 1u);

  sim::AdvanceMs(200);
  uint8_t buffer[8] = {};
  uint32_t got = 0;
  ASSERT_TRUE(os::ReadFile(port, buffer, sizeof buffer, &got, nullptr));
  EXPECT_EQ(std::string(buffer, buffer + got), "!");  // only what came after the purge
}

TEST_F(SimDevicesTest, XoffFromThePrinterHoldsWritesUntilXon) {
  const uint8_t kXon = 0x11;
  const uint8_t kXoff = 0x13;
  // XOFF comes at 100 ms between 'a' and 'b', and XON at 400 ms. With all write time-outs at 0, a
  // write waits without limit.
  os::Handle port = OpenCom({0, 0, 0, 0, 0}, {{100, {'a', kXoff, 'b'}}, {400, {kXon}}});
  os::Dcb dcb;
  ASSERT_TRUE(os::GetCommState(port, dcb));
  dcb.BaudRate = 9600;
  dcb.fOutX = true;
  ASSERT_TRUE(os::SetCommState(port, dcb));
  sim::AdvanceMs(150);
  const uint8_t data[] = {1, 2, 3};
  uint32_t written = 0;
  ASSERT_TRUE(os::WriteFile(port, data, sizeof data, &written, nullptr));
  EXPECT_EQ(written, 3u);
  // The write starts at 150 ms, after XOFF, and goes out as one chunk when XON comes.
  EXPECT_EQ(log_->ChunkTimes(), std::vector<uint32_t>{400});
  uint32_t errors = 0;
  os::ComStat status;
  ASSERT_TRUE(os::ClearCommError(port, errors, status));
  EXPECT_EQ(status.cbInQue, 2u);  // "ab": the flow control bytes are the driver's
}

TEST_F(SimDevicesTest, OverlappedReadOfQueuedBytesCompletesAtOnce) {
  os::Handle port = OpenCom({kMaxDword, 0, 0, 0, 0}, {{10, Bytes("OK!")}}, os::kFileFlagOverlapped);
  sim::AdvanceMs(10);
  os::Overlapped overlapped;
  overlapped.event = os::CreateEventA(true, false);
  uint8_t buffer[3] = {};
  uint32_t got = 0;
  // The three bytes are already queued, so the call finishes inside ReadFile. It returns true with
  // the count, sets the event, and leaves the clock at 10.
  ASSERT_TRUE(os::ReadFile(port, buffer, sizeof buffer, &got, &overlapped));
  EXPECT_EQ(got, 3u);
  EXPECT_EQ(std::string(buffer, buffer + 3), "OK!");
  EXPECT_EQ(os::WaitForSingleObject(overlapped.event, 0), os::kWaitObject0);
  // The outcome can still be asked for, as on Windows.
  uint32_t reported = 0;
  ASSERT_TRUE(os::GetOverlappedResult(port, &overlapped, reported, false));
  EXPECT_EQ(reported, 3u);
  EXPECT_EQ(sim::NowMs(), 10u);
}

TEST_F(SimDevicesTest, OverlappedWriteHeldByTheHandshakeIsPendingUntilItsTimeOut) {
  // The write time-out is 300 + 10 ms per byte, 400 ms for ten bytes. The printer holds its lines
  // after 4.
  os::Handle port = OpenCom({0, 0, 0, 10, 300}, {}, os::kFileFlagOverlapped);
  SetDsrFlow(port, true);
  sim::HoldHandshake(kCom, 4, sim::kHoldForever);
  os::Overlapped overlapped;
  overlapped.event = os::CreateEventA(false, false);
  const std::vector<uint8_t> data = Bytes("0123456789");
  uint32_t written = 99;
  // The write cannot finish at once, so it returns false with the pending error and leaves
  // completion for later.
  EXPECT_FALSE(os::WriteFile(port, data.data(), 10, &written, &overlapped));
  EXPECT_EQ(os::GetLastError(), os::kErrorIoPending);

  sim::AdvanceMs(100);
  // At 100 ms a look without waiting reports the transfer as incomplete. The waiting call then
  // carries the clock to the write's time-out.
  EXPECT_FALSE(os::GetOverlappedResult(port, &overlapped, written, false));
  EXPECT_EQ(os::GetLastError(), os::kErrorIoIncomplete);
  ASSERT_TRUE(os::GetOverlappedResult(port, &overlapped, written, true));
  EXPECT_EQ(written, 4u);
  EXPECT_EQ(sim::NowMs(), 400u);  // 300 + 10 * 10 bytes from the start
  EXPECT_EQ(log_->AllBytes(), Bytes("0123"));
  EXPECT_EQ(os::WaitForSingleObject(overlapped.event, 0), os::kWaitObject0);
}

// The driver carries an overlapped write on by itself: its event is set when the printer takes
// the last byte, with nobody asking for the result meanwhile.
TEST_F(SimDevicesTest, OverlappedWriteFinishesOnItsOwnWhenTheHoldEnds) {
  // The hold lasts 200 ms from the first byte. The total time-out of 3000 + 10 * 10 is never
  // reached.
  os::Handle port = OpenCom({0, 0, 0, 10, 3000}, {}, os::kFileFlagOverlapped);
  SetDsrFlow(port, true);
  sim::HoldHandshake(kCom, 0, 200);
  os::Overlapped overlapped;
  overlapped.event = os::CreateEventA(true, false);
  const std::vector<uint8_t> data = Bytes("0123456789");
  // No count pointer is passed; the count is taken from GetOverlappedResult afterwards.
  EXPECT_FALSE(os::WriteFile(port, data.data(), 10, nullptr, &overlapped));
  EXPECT_EQ(os::GetLastError(), os::kErrorIoPending);

  // The wait ends at 200 ms, when the hold ends and the write finishes, well inside the 1000 ms
  // allowed.
  EXPECT_EQ(os::WaitForSingleObject(overlapped.event, 1000), os::kWaitObject0);
  EXPECT_EQ(sim::NowMs(), 200u);
  EXPECT_EQ(log_->AllBytes(), data);
  uint32_t written = 0;
  ASSERT_TRUE(os::GetOverlappedResult(port, &overlapped, written, false));
  EXPECT_EQ(written, 10u);
}

class ParallelStatusTest : public SimDevicesTest, public ::testing::WithParamInterface<uint8_t> {};

TEST_P(ParallelStatusTest, QueryGivesThePrintersStatusByte) {
  AddScripted(sim::AddParallelPort, kLpt);
  os::Handle port = Open(kLpt);
  ASSERT_NE(port, os::kInvalidHandleValue);
  sim::SetParallelStatus(kLpt, GetParam());
  // 0x5A is none of the statuses tried, so a byte left unwritten fails the check.
  uint8_t status = 0x5A;
  uint32_t returned = 0;
  ASSERT_TRUE(os::DeviceIoControl(port, os::kIoctlParQueryInformation, nullptr, 0, &status, 1, &returned));
  EXPECT_EQ(returned, 1u);
  EXPECT_EQ(status, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Statuses, ParallelStatusTest, ::testing::Values(0x80, 0x88, 0xC0, 0x00));

TEST_F(SimDevicesTest, UsbPrinterThatLeavesFailsTransfersUntilItArrivesAgain) {
  std::shared_ptr<PeerLog> log = AddScripted(sim::AddUsbPrinter, kUsb);
  os::Handle printer = Open(kUsb);
  ASSERT_NE(printer, os::kInvalidHandleValue);
  const std::vector<uint8_t> data = Bytes("\x1b@");
  uint32_t written = 0;
  ASSERT_TRUE(os::WriteFile(printer, data.data(), 2, &written, nullptr));
  EXPECT_EQ(written, 2u);

  sim::RemoveDevice(kUsb);
  // Once the device is removed, writes on the old handle fail with device-not-connected and a
  // count of 0. Opens fail with not found, and the stale handle still closes.
  EXPECT_FALSE(os::WriteFile(printer, data.data(), 2, &written, nullptr));
  EXPECT_EQ(os::GetLastError(), os::kErrorDeviceNotConnected);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(Open(kUsb), os::kInvalidHandleValue);
  EXPECT_EQ(os::GetLastError(), os::kErrorFileNotFound);
  EXPECT_TRUE(os::CloseHandle(printer));

  // Adding the device again gives a new peer with its own log.
  AddScripted(sim::AddUsbPrinter, kUsb);
  os::Handle again = Open(kUsb);
  ASSERT_NE(again, os::kInvalidHandleValue);
  EXPECT_TRUE(os::WriteFile(again, data.data(), 2, &written, nullptr));
  EXPECT_EQ(log->AllBytes(), data);  // the first printer got only what came before it left
}

TEST_F(SimDevicesTest, WindowsVersionIsTheOneTheTestSets) {
  // Until SetWindowsVersion is called, the version reads as kWindowsXp.
  EXPECT_EQ(os::GetVersion(), sim::kWindowsXp);
  for (uint32_t version : {sim::kWindows98, sim::kWindows2000, sim::kWindows7}) {
    sim::SetWindowsVersion(version);
    EXPECT_EQ(os::GetVersion(), version);
  }
}

}  // namespace
