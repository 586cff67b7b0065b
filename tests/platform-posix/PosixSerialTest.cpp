// The host implementation's serial devices over a pseudo-terminal: opening without sharing, the
// line settings in termios, a device without modem lines shown as ready, reads and writes with
// their time-outs, overlapped calls that complete at once, and the Logoloft serial port with its
// reader thread on top of them. Time-outs here are real and kept to a few tens of milliseconds.
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/PrinterLink.h"
#include "platform/os/Comm.h"
#include "platform/os/DeviceIo.h"
#include "platform/os/LastError.h"
#include "platform/os/Synch.h"
#include "platform/os/Threads.h"
#include "platform/posix/HostDeviceNames.h"

namespace {

// A pseudo-terminal: the program opens the device at Path(); the test plays the printer on the
// other side.
class PseudoTerminal : public ::testing::Test {
 protected:
  // openpty gives the master end, kept in printer_, and the slave, whose path the code under test
  // opens by name. cfmakeraw on the slave turns off echo, canonical line editing and output
  // processing, so bytes cross unchanged both ways. The slave descriptor is then closed, so the
  // test keeps no open of its own on that side.
  void SetUp() override {
    int slave = -1;
    char name[128] = {};
    ASSERT_EQ(openpty(&printer_, &slave, name, nullptr, nullptr), 0);
    path_ = name;
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    close(slave);
  }
  void TearDown() override { close(printer_); }

  // Share mode 0 asks to hold the device alone, so a second open while this one is held must fail.
  os::Handle OpenDevice() const {
    return os::CreateFileA(path_.c_str(), os::kGenericRead | os::kGenericWrite, 0, os::kOpenExisting, 0);
  }
  // Gathers at least count bytes from the printer's side. It reads up to 100 times and sleeps 10
  // ms after any read that leaves it short. It returns what it has even when short, so the
  // comparison fails instead of looping on.
  std::string FromDevice(size_t count) const {
    std::string got;
    char buffer[256];
    for (int tries = 0; got.size() < count && tries < 100; ++tries) {
      const ssize_t n = read(printer_, buffer, sizeof buffer);
      if (n > 0) got.append(buffer, static_cast<size_t>(n));
      if (got.size() < count) usleep(10000);
    }
    return got;
  }
  // A short or failed write on the master fails the test at once.
  void ToDevice(const std::string& text) const { ASSERT_EQ(write(printer_, text.data(), text.size()), static_cast<ssize_t>(text.size())); }

  // Master end of the pseudo-terminal, the side the test plays as the printer.
  int printer_ = -1;
  std::string path_;
};

TEST_F(PseudoTerminal, OpensOnceAndTakesTheLineSettings) {
  const os::Handle device = OpenDevice();
  ASSERT_NE(device, os::kInvalidHandleValue);
  // While the first handle is open, a second open is refused with a sharing violation.
  EXPECT_EQ(OpenDevice(), os::kInvalidHandleValue);
  EXPECT_EQ(os::GetLastError(), os::kErrorSharingViolation);

  os::Dcb dcb;
  ASSERT_TRUE(os::GetCommState(device, dcb));
  dcb.BaudRate = 38400;
  dcb.ByteSize = 7;
  dcb.Parity = 2;
  dcb.fParity = true;
  dcb.fOutX = dcb.fInX = true;
  dcb.fOutxCtsFlow = true;
  ASSERT_TRUE(os::SetCommState(device, dcb));
  // A separate descriptor reads back what SetCommState put in termios. O_NOCTTY keeps the terminal
  // from becoming the test's controlling terminal.
  const int fd = open(path_.c_str(), O_RDWR | O_NOCTTY);
  termios tio{};
  ASSERT_EQ(tcgetattr(fd, &tio), 0);
  close(fd);
  EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B38400));
  // (A pseudo-terminal keeps 8 data bits without parity whatever it is told.)
  EXPECT_TRUE(tio.c_cflag & CRTSCTS);
  // fOutX and fInX show up as IXON and IXOFF.
  EXPECT_TRUE((tio.c_iflag & IXON) && (tio.c_iflag & IXOFF));
  dcb.BaudRate = 12345;
  // 12345 matches no speed that termios knows, so the whole call is refused.
  EXPECT_FALSE(os::SetCommState(device, dcb));
  EXPECT_EQ(os::GetLastError(), os::kErrorInvalidParameter);

  uint32_t lines = 0;
  ASSERT_TRUE(os::GetCommModemStatus(device, lines)) << "no modem lines counts as ready";
  EXPECT_EQ(lines, os::kMsCtsOn | os::kMsDsrOn);
  EXPECT_TRUE(os::CloseHandle(device));
  // Closing the handle gives up exclusive use, so the device opens again.
  const os::Handle again = OpenDevice();
  EXPECT_NE(again, os::kInvalidHandleValue);
  os::CloseHandle(again);
}

TEST_F(PseudoTerminal, ReadsAndWritesKeepTheTimeOutRules) {
  const os::Handle device = OpenDevice();
  ASSERT_NE(device, os::kInvalidHandleValue);
  // The fields in order are read interval, read total per byte, read total constant, write total
  // per byte and write total constant. A read here ends 5 ms after a byte with nothing following,
  // or 30 ms after it starts.
  ASSERT_TRUE(os::SetCommTimeouts(device, {5, 0, 30, 5, 3000}));
  uint32_t done = 0;
  const uint8_t query[] = {0x1D, 0x49, 0x43};
  ASSERT_TRUE(os::WriteFile(device, query, 3, &done, nullptr));
  EXPECT_EQ(done, 3u);
  EXPECT_EQ(FromDevice(3), std::string("\x1D\x49\x43"));

  ToDevice("P-8");
  // 20 ms lets the three bytes cross the pseudo-terminal before the queue is counted.
  usleep(20000);
  uint32_t errors = 0;
  os::ComStat status;
  ASSERT_TRUE(os::ClearCommError(device, errors, status));
  EXPECT_EQ(status.cbInQue, 3u);
  uint8_t reply[10] = {};
  // Only three bytes are queued, so the read ends by a time-out with fewer than the ten asked.
  ASSERT_TRUE(os::ReadFile(device, reply, 10, &done, nullptr));
  EXPECT_EQ(std::string(reply, reply + done), "P-8");
  ASSERT_TRUE(os::ReadFile(device, reply, 10, &done, nullptr)) << "a read that times out succeeds";
  EXPECT_EQ(done, 0u);

  // Overlapped: done when the call returns, the event set, the outcome kept for the asking.
  const os::Handle event = os::CreateEventA(true, false);
  os::Overlapped overlapped;
  overlapped.event = event;
  // The transfer is done inside the call, so it returns true and reports nothing pending.
  ASSERT_TRUE(os::WriteFile(device, query, 3, &done, &overlapped));
  EXPECT_EQ(os::WaitForSingleObject(event, 0), os::kWaitObject0);
  // The call asks to wait but returns at once with the count it kept.
  ASSERT_TRUE(os::GetOverlappedResult(device, &overlapped, done, true));
  EXPECT_EQ(done, 3u);
  os::CloseHandle(event);
  os::CloseHandle(device);
}

TEST_F(PseudoTerminal, TheLogoloftSerialPortCollectsRepliesWithItsReaderThread) {
  // The mapping lets the link open the pseudo-terminal by the port name in its settings.
  os::posix::MapDeviceName("COM7", path_);
  printerlink::PrinterLink link;
  printerlink::PortSettings settings;
  settings.portName = "COM7";
  // Create takes the settings, and Open, called after it, opens the port.
  ASSERT_TRUE(link.Create(settings));
  ASSERT_TRUE(link.Open());
  const uint8_t query[] = {0x10, 0x04, 0x01};
  ASSERT_EQ(link.Write(query, 3), 3);
  EXPECT_EQ(FromDevice(3), std::string("\x10\x04\x01", 3));
  ToDevice("\x16");
  uint8_t reply[4] = {};
  // Read returns the one byte the reader thread collected and does not wait for all four.
  EXPECT_EQ(link.Read(reply, 4, 100), 1);
  EXPECT_EQ(reply[0], 0x16);
  link.Close();
  // After Close nothing is sent, and Write reports 0 bytes.
  EXPECT_EQ(link.Write(query, 3), 0);
}

TEST(PosixSynch, WaitsEndBySignalOrTimeOut) {
  const os::Handle event = os::CreateEventA(false, false);
  // Nobody has set the event yet, so the 10 ms wait ends by time-out.
  EXPECT_EQ(os::WaitForSingleObject(event, 10), os::kWaitTimeout);
  // The thread gets the event through its void* argument, sets it, and ends with exit code 7.
  const os::Handle thread = os::CreateThread([](void* e) -> uint32_t {
    os::SetEvent(reinterpret_cast<os::Handle>(e));
    return 7;
  }, reinterpret_cast<void*>(event));
  ASSERT_NE(thread, os::kNullHandle);
  EXPECT_EQ(os::WaitForSingleObject(event, os::kInfinite), os::kWaitObject0);
  EXPECT_EQ(os::WaitForSingleObject(event, 0), os::kWaitTimeout) << "an auto-reset event is taken by the wait";
  const os::Handle both[] = {thread, event};
  // The wait above took the event, so only the thread handle can end this wait for any of the two.
  // The thread handle is signalled once the thread has ended, and kWaitObject0 names it as the
  // first handle.
  EXPECT_EQ(os::WaitForMultipleObjects(2, both, false, os::kInfinite), os::kWaitObject0);
  uint32_t code = 0;
  ASSERT_TRUE(os::GetExitCodeThread(thread, code));
  EXPECT_EQ(code, 7u);

  // The mutex is created owned by this thread and counts nested takes. Creation takes it once and
  // the wait once more, so two releases succeed and a third fails.
  const os::Handle mutex = os::CreateMutexA(true);
  EXPECT_EQ(os::WaitForSingleObject(mutex, 0), os::kWaitObject0) << "its owner takes it again";
  EXPECT_TRUE(os::ReleaseMutex(mutex));
  EXPECT_TRUE(os::ReleaseMutex(mutex));
  EXPECT_FALSE(os::ReleaseMutex(mutex));
  for (os::Handle h : {event, thread, mutex}) EXPECT_TRUE(os::CloseHandle(h));
  // The handle is no longer valid after closing, so closing it again fails.
  EXPECT_FALSE(os::CloseHandle(event));
}

}  // namespace
