// The seam's communications calls on the host: the DCB over termios and the modem-control ioctls,
// time-outs kept with the open device, queue counts and purges. A device without modem lines (a
// pseudo-terminal) shows every line up, and the program says so once on stderr.
#include "platform/os/Comm.h"

#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>
#include <cstdio>
#include <set>

#include "platform/os/LastError.h"
#include "platform/posix/PosixObjects.h"

namespace os {

using posix::DeviceFileObject;

namespace {

struct BaudCode {
  uint32_t baud;
  speed_t code;
};
// Maps Dcb.BaudRate to the termios speed code in both directions. SetCommState rejects any rate
// not listed here, such as 14400. GetCommState leaves BaudRate as a fresh Dcb holds it when the
// port runs at an unlisted speed.
constexpr BaudCode kBauds[] = {{1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
                               {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
                               {230400, B230400}};

// Returns null in two cases. One is a handle that is not an open device file; for an unknown
// handle FindObject has already set kErrorInvalidHandle. The other is a device that is not a
// termios device, for which it sets kErrorNotSupported. Callers then just return false.
std::shared_ptr<DeviceFileObject> Terminal(Handle handle) {
  auto device = posix::Find<DeviceFileObject>(handle);
  if (device && !device->terminal) {
    SetLastError(kErrorNotSupported);
    return nullptr;
  }
  return device;
}

bool Fail(uint32_t code) {
  SetLastError(code);
  return false;
}

// TIOCMBIS raises the lines given in `line` and TIOCMBIC drops them.
void SetModemLine(int fd, int line, bool on) { ::ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &line); }

// The line settings as termios shows them.
Dcb DcbFromTermios(const termios& tio) {
  Dcb dcb;
  const speed_t speed = cfgetospeed(&tio);
  for (const BaudCode& b : kBauds) {
    if (b.code == speed) dcb.BaudRate = b.baud;
  }
  switch (tio.c_cflag & CSIZE) {
    case CS5: dcb.ByteSize = 5; break;
    case CS6: dcb.ByteSize = 6; break;
    case CS7: dcb.ByteSize = 7; break;
    // The default case covers CS8.
    default: dcb.ByteSize = 8; break;
  }
  if (tio.c_cflag & PARENB) {
    const bool odd = tio.c_cflag & PARODD;
    // Uses the DCB codes 1 odd, 2 even, 3 mark and 4 space. With CMSPAR set, PARODD selects mark,
    // so PARENB|PARODD|CMSPAR gives 3 and PARENB|CMSPAR gives 4.
    dcb.Parity = (tio.c_cflag & CMSPAR) ? (odd ? 3 : 4) : (odd ? 1 : 2);
  }
  dcb.fParity = dcb.Parity != 0;
  // A DCB StopBits of 0 means one stop bit and 2 means two. Termios cannot show one and a half
  // (1), so that value never comes back from here.
  dcb.StopBits = (tio.c_cflag & CSTOPB) ? 2 : 0;
  dcb.fOutxCtsFlow = tio.c_cflag & CRTSCTS;
  // Termios does not record how RTS and DTR are driven, so a handshake is reported only when
  // CRTSCTS is on, and enabled lines otherwise.
  dcb.fRtsControl = dcb.fOutxCtsFlow ? kRtsControlHandshake : kRtsControlEnable;
  dcb.fDtrControl = kDtrControlEnable;
  dcb.fOutX = tio.c_iflag & IXON;
  dcb.fInX = tio.c_iflag & IXOFF;
  dcb.XonChar = static_cast<char>(tio.c_cc[VSTART]);
  dcb.XoffChar = static_cast<char>(tio.c_cc[VSTOP]);
  return dcb;
}

// Says once per device that it has no modem lines.
void NoteNoModemLines(const std::string& path) {
  static std::mutex lock;
  static std::set<std::string> noted;
  std::lock_guard<std::mutex> guard(lock);
  if (noted.insert(path).second) {
    std::fprintf(stderr, "note: %s has no modem lines (a pseudo-terminal?): the printer is taken as ready\n",
                 path.c_str());
  }
}

}  // namespace

bool GetCommState(Handle device, Dcb& dcb) {
  auto tty = Terminal(device);
  if (!tty) return false;
  std::lock_guard<std::mutex> guard(tty->lock);
  termios tio{};
  if (::tcgetattr(tty->fd, &tio) != 0) return Fail(kErrorGenFailure);
  // The stored Dcb wins once SetCommState has succeeded, because it keeps what termios loses, such
  // as 1.5 stop bits or a disabled DTR. The device is still queried first, so a failing device
  // fails here too.
  dcb = tty->dcbSet ? tty->dcb : DcbFromTermios(tio);
  return true;
}

bool SetCommState(Handle device, const Dcb& dcb) {
  auto tty = Terminal(device);
  if (!tty) return false;
  speed_t speed = 0;
  for (const BaudCode& b : kBauds) {
    if (b.baud == dcb.BaudRate) speed = b.code;
  }
  // Checked before taking the lock. For example, ByteSize 9, Parity 5 or a rate outside kBauds
  // gives kErrorInvalidParameter.
  if (speed == 0 || dcb.ByteSize < 5 || dcb.ByteSize > 8 || dcb.Parity > 4 || dcb.StopBits > 2) {
    return Fail(kErrorInvalidParameter);
  }
  std::lock_guard<std::mutex> guard(tty->lock);
  termios tio{};
  if (::tcgetattr(tty->fd, &tio) != 0) return Fail(kErrorGenFailure);
  // cfmakeraw turns off echo, line editing and output translation, so bytes pass unchanged. The
  // mask then clears every frame and flow bit, so only `dcb` decides them.
  cfmakeraw(&tio);
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  // CLOCAL lets the port work without carrier detect, and CREAD enables the receiver.
  tio.c_cflag |= CLOCAL | CREAD;
  static const tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  // ByteSize is 5 to 8 after the check above, so the index is 0 to 3; for example, 7 maps to
  // kSizes[2], which is CS7.
  tio.c_cflag |= kSizes[dcb.ByteSize - 5];
  if (dcb.Parity != 0) tio.c_cflag |= PARENB;
  if (dcb.Parity == 1 || dcb.Parity == 3) tio.c_cflag |= PARODD;
  if (dcb.Parity >= 3) tio.c_cflag |= CMSPAR;
  if (dcb.fParity) tio.c_iflag |= INPCK;
  // termios knows no one and a half stop bits: two are sent.
  if (dcb.StopBits != 0) tio.c_cflag |= CSTOPB;
  // RTS/CTS is the kernel's hardware handshake. It has no DSR/DTR output handshake: DTR is raised
  // and DSR is checked when the port opens.
  if (dcb.fOutxCtsFlow || dcb.fRtsControl == kRtsControlHandshake) tio.c_cflag |= CRTSCTS;
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  if (dcb.fOutX) tio.c_iflag |= IXON;
  if (dcb.fInX) tio.c_iflag |= IXOFF;
  tio.c_cc[VSTART] = static_cast<cc_t>(dcb.XonChar);
  tio.c_cc[VSTOP] = static_cast<cc_t>(dcb.XoffChar);
  // With VMIN and VTIME at 0, a read returns at once with whatever is queued. The waiting is left
  // to the poll loop in ReadWithTimeouts.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  cfsetispeed(&tio, speed);
  cfsetospeed(&tio, speed);
  if (::tcsetattr(tty->fd, TCSANOW, &tio) != 0) return Fail(kErrorInvalidParameter);
  SetModemLine(tty->fd, TIOCM_DTR, dcb.fDtrControl != kDtrControlDisable);
  // Under CRTSCTS the kernel drives RTS itself, so RTS is set by hand only without it.
  if (!(tio.c_cflag & CRTSCTS)) SetModemLine(tty->fd, TIOCM_RTS, dcb.fRtsControl != kRtsControlDisable);
  // The Dcb is stored only after tcsetattr has accepted it.
  tty->dcb = dcb;
  tty->dcbSet = true;
  return true;
}

bool GetCommTimeouts(Handle device, CommTimeouts& timeouts) {
  // Works on any device file, not just terminals, because printer-class devices also read under
  // these time-outs.
  auto file = posix::Find<DeviceFileObject>(device);
  if (!file) return false;
  std::lock_guard<std::mutex> guard(file->lock);
  timeouts = file->timeouts;
  return true;
}

bool SetCommTimeouts(Handle device, const CommTimeouts& timeouts) {
  auto file = posix::Find<DeviceFileObject>(device);
  if (!file) return false;
  std::lock_guard<std::mutex> guard(file->lock);
  file->timeouts = timeouts;
  return true;
}

bool GetCommModemStatus(Handle device, uint32_t& modemStatus) {
  auto tty = Terminal(device);
  if (!tty) return false;
  int lines = 0;
  if (::ioctl(tty->fd, TIOCMGET, &lines) != 0) {
    // EINVAL or ENOTTY means the device has no modem lines, as with a pseudo-terminal. CTS and DSR
    // are then reported on so the printer counts as ready. Any other error fails.
    if (errno != EINVAL && errno != ENOTTY) return Fail(kErrorGenFailure);
    NoteNoModemLines(tty->path);
    modemStatus = kMsCtsOn | kMsDsrOn;
    return true;
  }
  modemStatus = ((lines & TIOCM_CTS) ? kMsCtsOn : 0) | ((lines & TIOCM_DSR) ? kMsDsrOn : 0) |
                ((lines & TIOCM_RI) ? kMsRingOn : 0) | ((lines & TIOCM_CD) ? kMsRlsdOn : 0);
  return true;
}

bool ClearCommError(Handle device, uint32_t& errors, ComStat& status) {
  auto file = posix::Find<DeviceFileObject>(device);
  if (!file) return false;
  errors = 0;
  int queued = 0;
  // `errors` is always 0 here. A failed FIONREAD or a negative count reads as an empty input
  // queue.
  status.cbInQue = ::ioctl(file->fd, FIONREAD, &queued) == 0 && queued > 0 ? static_cast<uint32_t>(queued) : 0;
  int pending = 0;
  status.cbOutQue =
      file->terminal && ::ioctl(file->fd, TIOCOUTQ, &pending) == 0 && pending > 0 ? static_cast<uint32_t>(pending) : 0;
  return true;
}

bool PurgeComm(Handle device, uint32_t flags) {
  auto file = posix::Find<DeviceFileObject>(device);
  if (!file) return false;
  if (!file->terminal) return true;  // a printer device or file keeps no queue of ours
  const bool input = flags & (kPurgeRxAbort | kPurgeRxClear);
  const bool output = flags & (kPurgeTxAbort | kPurgeTxClear);
  // RxClear alone flushes input with TCIFLUSH, and both directions flush with TCIOFLUSH. Abort
  // flags count as clears, since no transfer is left pending.
  if (input || output) ::tcflush(file->fd, input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH);
  return true;
}

}  // namespace os
