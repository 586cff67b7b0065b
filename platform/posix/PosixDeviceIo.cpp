// The seam's device files on the host: serial devices (termios), parallel and USB printer-class
// devices, and plain files standing in for a printer, read and written with the Windows time-out
// rules. Overlapped operations complete before the call returns (with their event set), so they
// never pend here.
#include "platform/os/DeviceIo.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <linux/lp.h>

#include <cerrno>
#include <chrono>
#include <optional>

#include "platform/os/LastError.h"
#include "platform/os/Synch.h"
#include "platform/posix/HostDeviceNames.h"
#include "platform/posix/PosixObjects.h"

namespace os {

using posix::DeviceFileObject;

namespace {

constexpr uint32_t kMaxDword = 0xFFFFFFFFu;
constexpr uint32_t kPrinterClassReadWaitMs = 1000;
using Clock = std::chrono::steady_clock;

uint32_t ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return kErrorFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return kErrorAccessDenied;
    case EBUSY:
    case EWOULDBLOCK: return kErrorSharingViolation;
    case ENOTTY:
    case EINVAL: return kErrorNotSupported;
    default: return kErrorGenFailure;
  }
}

bool FailWithErrno() {
  SetLastError(ErrorFromErrno(errno));
  return false;
}

// Milliseconds left until `deadline`, for poll; -1 without one.
int PollWaitMs(std::optional<Clock::time_point> deadline) {
  if (!deadline) return -1;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

std::optional<Clock::time_point> Earliest(std::optional<Clock::time_point> a, std::optional<Clock::time_point> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

// A read as Windows times it: done when `count` bytes came, the total time-out passed, or the
// interval time-out passed after a byte; at once with what is there when the interval is MAXDWORD
// and the totals are 0.
bool ReadWithTimeouts(int fd, const CommTimeouts& t, uint8_t* buffer, uint32_t count, uint32_t& done) {
  const Clock::time_point start = Clock::now();
  const uint64_t totalMs = uint64_t{t.ReadTotalTimeoutMultiplier} * count + t.ReadTotalTimeoutConstant;
  const bool atOnce = t.ReadIntervalTimeout == kMaxDword && totalMs == 0;
  std::optional<Clock::time_point> total;
  if (totalMs != 0) total = start + std::chrono::milliseconds(totalMs);
  std::optional<Clock::time_point> interval;
  while (done < count) {
    const int waitMs = atOnce ? 0 : PollWaitMs(Earliest(total, interval));
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, waitMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return FailWithErrno();
    if (ready == 0) break;  // timed out
    const ssize_t got = ::read(fd, buffer + done, count - done);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (got < 0) return FailWithErrno();
    if (got == 0) break;  // the end of a file
    done += static_cast<uint32_t>(got);
    if (t.ReadIntervalTimeout != 0 && t.ReadIntervalTimeout != kMaxDword) {
      interval = Clock::now() + std::chrono::milliseconds(t.ReadIntervalTimeout);
    }
  }
  return true;
}

// A write as Windows times it: done when every byte went or the total write time-out passed.
bool WriteWithTimeouts(int fd, const CommTimeouts& t, const uint8_t* data, uint32_t count, uint32_t& done) {
  const uint64_t totalMs = uint64_t{t.WriteTotalTimeoutMultiplier} * count + t.WriteTotalTimeoutConstant;
  std::optional<Clock::time_point> total;
  if (totalMs != 0) total = Clock::now() + std::chrono::milliseconds(totalMs);
  while (done < count) {
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, PollWaitMs(total));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return FailWithErrno();
    if (ready == 0) break;  // timed out with the bytes written so far
    const ssize_t put = ::write(fd, data + done, count - done);
    if (put < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (put < 0) return FailWithErrno();
    done += static_cast<uint32_t>(put);
  }
  return true;
}

// Runs one transfer; an overlapped one leaves its outcome for GetOverlappedResult and sets its event.
template <typename Transfer>
bool Run(Handle file, uint32_t* transferred, Overlapped* overlapped, Transfer transfer) {
  if (transferred != nullptr) *transferred = 0;
  auto device = posix::Find<DeviceFileObject>(file);
  if (!device) return false;
  CommTimeouts timeouts;
  int fd = -1;
  {
    std::lock_guard<std::mutex> guard(device->lock);
    timeouts = device->timeouts;
    fd = device->fd;
  }
  uint32_t done = 0;
  const bool ok = transfer(fd, timeouts, done);
  const uint32_t error = ok ? kErrorSuccess : GetLastError();
  if (transferred != nullptr) *transferred = done;
  if (overlapped != nullptr) {
    {
      std::lock_guard<std::mutex> guard(device->lock);
      device->results[overlapped] = {done, error};
    }
    if (overlapped->event != kNullHandle) SetEvent(overlapped->event);
  }
  if (!ok) SetLastError(error);
  return ok;
}

}  // namespace

Handle CreateFileA(const char* name, uint32_t desiredAccess, uint32_t, uint32_t, uint32_t) {
  if (name == nullptr) {
    SetLastError(kErrorInvalidParameter);
    return kInvalidHandleValue;
  }
  const std::string path = posix::HostPathOf(name);
  const bool reads = desiredAccess & kGenericRead;
  int flags = O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (reads ? O_RDWR : O_WRONLY);
  struct stat info{};
  const bool plainFile = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    FailWithErrno();
    return kInvalidHandleValue;
  }
  // Opened without sharing: a device another program holds is busy.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    SetLastError(error == EWOULDBLOCK ? kErrorSharingViolation : ErrorFromErrno(error));
    return kInvalidHandleValue;
  }
  // A plain file stands for a printer: it holds what the program sent since it opened it.
  if (plainFile && (desiredAccess & kGenericWrite) && ::ftruncate(fd, 0) != 0) {
    FailWithErrno();
    ::close(fd);
    return kInvalidHandleValue;
  }
  termios probe{};
  const bool terminal = ::tcgetattr(fd, &probe) == 0;
  if (terminal) ::ioctl(fd, TIOCEXCL);
  auto object = std::make_shared<DeviceFileObject>(fd, path, terminal);
  // A printer-class device ends a read after a while as its Windows class driver does (the
  // parallel port sets its own time-outs over this); a terminal waits as its time-outs say.
  if (!terminal) object->timeouts.ReadTotalTimeoutConstant = kPrinterClassReadWaitMs;
  return posix::AddObject(object);
}

bool ReadFile(Handle file, uint8_t* buffer, uint32_t count, uint32_t* transferred, Overlapped* overlapped) {
  if (buffer == nullptr && count > 0) {
    SetLastError(kErrorInvalidParameter);
    return false;
  }
  return Run(file, transferred, overlapped, [&](int fd, const CommTimeouts& t, uint32_t& done) {
    return ReadWithTimeouts(fd, t, buffer, count, done);
  });
}

bool WriteFile(Handle file, const uint8_t* data, uint32_t count, uint32_t* transferred, Overlapped* overlapped) {
  if (data == nullptr && count > 0) {
    SetLastError(kErrorInvalidParameter);
    return false;
  }
  return Run(file, transferred, overlapped, [&](int fd, const CommTimeouts& t, uint32_t& done) {
    return WriteWithTimeouts(fd, t, data, count, done);
  });
}

bool GetOverlappedResult(Handle file, Overlapped* overlapped, uint32_t& transferred, bool) {
  auto device = posix::Find<DeviceFileObject>(file);
  if (!device) return false;
  std::lock_guard<std::mutex> guard(device->lock);
  auto found = device->results.find(overlapped);
  if (found == device->results.end()) {
    SetLastError(kErrorInvalidParameter);
    return false;
  }
  transferred = found->second.first;
  const uint32_t error = found->second.second;
  device->results.erase(found);
  if (error != kErrorSuccess) {
    SetLastError(error);
    return false;
  }
  return true;
}

bool CancelIo(Handle file) { return posix::Find<DeviceFileObject>(file) != nullptr; }

bool FlushFileBuffers(Handle file) {
  auto device = posix::Find<DeviceFileObject>(file);
  if (!device) return false;
  if (device->terminal) return ::tcdrain(device->fd) == 0 || FailWithErrno();
  // Printer devices have nothing to sync: only a plain file's failure counts.
  return ::fsync(device->fd) == 0 || errno == EINVAL || errno == EROFS || FailWithErrno();
}

bool DeviceIoControl(Handle device, uint32_t controlCode, const void*, uint32_t, void* out, uint32_t outSize,
                     uint32_t* returned) {
  if (returned != nullptr) *returned = 0;
  auto file = posix::Find<DeviceFileObject>(device);
  if (!file) return false;
  if (controlCode != kIoctlParQueryInformation || out == nullptr || outSize < 1) {
    SetLastError(kErrorInvalidParameter);
    return false;
  }
  // The parallel driver's status lines, as the Windows driver's status byte.
  int lines = 0;
  if (::ioctl(file->fd, LPGETSTATUS, &lines) != 0) return FailWithErrno();
  uint8_t status = 0;
  if (lines & LP_PSELECD) status |= 0x80;   // selected
  if (!(lines & LP_PBUSY)) status |= 0x40;  // busy (the line reads inverted)
  if (lines & LP_POUTPA) status |= 0x04;    // paper empty
  if (!(lines & LP_PERRORP)) status |= 0x08;  // off line
  *static_cast<uint8_t*>(out) = status;
  if (returned != nullptr) *returned = 1;
  return true;
}

}  // namespace os
