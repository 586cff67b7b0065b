// Serves the virtual printer on a serial device.
#include "printer-sim/server/SerialServer.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>

#include "printer-sim/engine/PrinterConnection.h"
#include "printer-sim/server/ServerSupport.h"

namespace {

// Upper bound on each poll wait, so stop() is checked at least this often while the line is idle.
constexpr int kPollMs = 100;

// Only these rates are mapped; any other rate returns 0, which OpenSerialLine refuses.
speed_t SpeedOf(int baud) {
  switch (baud) {
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return 0;
  }
}

// The descriptor is non-blocking, so write can fail with EAGAIN; the loop then waits up to kPollMs
// for room and retries. It returns false on any other error or when write returns 0.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd p{fd, POLLOUT, 0};
      poll(&p, 1, kPollMs);
      continue;
    }
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int OpenSerialLine(const std::string& path, int baud, std::string& why) {
  const speed_t speed = SpeedOf(baud);
  if (speed == 0) {
    why = "no such baud rate: " + std::to_string(baud);
    return -1;
  }
  // O_NONBLOCK lets open return without waiting on the modem lines and keeps reads and writes from
  // blocking; O_NOCTTY keeps the device from becoming the controlling terminal.
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  termios tio{};
  // tcgetattr fails on anything that is not a terminal, which separates a plain file from a serial
  // device.
  if (tcgetattr(fd, &tio) != 0) {
    why = "not a serial device";
    close(fd);
    return -1;
  }
  // Raw mode turns off line editing, echo and character translation and sets 8 data bits. CLOCAL
  // ignores the modem lines, CREAD enables the receiver, and clearing the three flags gives no
  // hardware flow control, no parity and one stop bit.
  cfmakeraw(&tio);
  tio.c_cflag |= CLOCAL | CREAD;
  tio.c_cflag &= ~(CRTSCTS | CSTOPB | PARENB);
  // With VMIN and VTIME at 0, read returns at once with whatever has arrived.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  cfsetispeed(&tio, speed);
  cfsetospeed(&tio, speed);
  if (tcsetattr(fd, TCSANOW, &tio) != 0) {
    why = std::strerror(errno);
    close(fd);
    return -1;
  }
  return fd;
}

void ServeSerialLine(int line, VirtualPrinter& printer, OutputFiles& files, const std::function<bool()>& stop) {
  // The connection object is the stream; starting a new stream means replacing it whole.
  auto connection = std::make_unique<PrinterConnection>(printer, ServerNowMs());
  uint32_t lastByteMs = ServerNowMs();
  bool streamHasBytes = false;
  uint64_t logShown = 0;
  ShowNewLog(printer, logShown);
  while (!stop()) {
    uint32_t due = 0;
    int waitMs = kPollMs;
    // Waits until the earliest reply is due, capped at kPollMs: a reply due 30 ms from now gives
    // 30, one already due gives 0.
    if (connection->NextReplyAt(due)) waitMs = due <= ServerNowMs() ? 0 : std::min<int>(kPollMs, due - ServerNowMs());
    pollfd watched{line, POLLIN, 0};
    // EINTR from a signal falls through, so the loop comes back round and checks stop().
    if (poll(&watched, 1, waitMs) < 0 && errno != EINTR) break;
    if (watched.revents & POLLIN) {
      uint8_t buffer[4096];
      const ssize_t n = read(line, buffer, sizeof buffer);
      if (n > 0) {
        connection->Receive(buffer, static_cast<size_t>(n), ServerNowMs());
        lastByteMs = ServerNowMs();
        streamHasBytes = true;
      }
    } else if (watched.revents & (POLLHUP | POLLERR)) {
      // Nobody holds the other end of a pseudo-terminal: wait for the next program to open it.
      poll(nullptr, 0, kPollMs);
    }
    PrinterReply reply;
    while (connection->TakeReply(ServerNowMs(), reply)) WriteAll(line, reply.bytes);
    // A line has no connection that ends: a silence longer than any pause a host makes ends the
    // stream as a closed connection does (the page ends), and an incomplete command is given up.
    if (connection->CommandTimedOut(ServerNowMs())) {
      std::cerr << "a command stayed incomplete for " << kIncompleteCommandTimeoutMs / 1000 << " s: giving it up\n";
    }
    // streamHasBytes stops an idle line from being restarted every 10 s; the unsigned subtraction
    // still gives the right gap when the millisecond clock wraps.
    if ((streamHasBytes && ServerNowMs() - lastByteMs >= kIncompleteCommandTimeoutMs) || connection->LineDropped()) {
      connection->Disconnect(ServerNowMs());
      connection = std::make_unique<PrinterConnection>(printer, ServerNowMs());
      streamHasBytes = false;
    }
    files.WriteNew(printer);
    ShowNewLog(printer, logShown);
  }
  // After a stop, the open stream is ended so its page finishes, then the files and the log are
  // brought up to date one last time.
  connection->Disconnect(ServerNowMs());
  files.WriteNew(printer);
  ShowNewLog(printer, logShown);
}
