// The parallel port of the printer link.
#include "link/LptPort.h"

#include <algorithm>
#include <climits>

#include "link/WindowsFamily.h"
#include "platform/os/Comm.h"
#include "platform/os/DeviceIo.h"
#include "platform/os/PortIo.h"
#include "platform/os/Version.h"

namespace printerlink {

namespace {

constexpr uint32_t kFileAttributeNormal = 0x80;
constexpr uint32_t kPurgeAll = os::kPurgeTxAbort | os::kPurgeRxAbort | os::kPurgeTxClear | os::kPurgeRxClear;
constexpr uint32_t k9xReadTimeoutMs = 100;
// Only the interval (100) and the total constant (1000) of this record are copied below. Its other
// fields are not used.
constexpr CommTimeouts kReadBound{100, 0, 1000, 0, 0};
constexpr uint32_t kWriteBoundPerByteMs = 5;
constexpr uint32_t kWriteBoundConstantMs = 3000;

// The status register's I/O address of each port on the Windows 9x family.
uint16_t StatusRegisterOf(const std::string& portName) {
  if (portName == "LPT1") return 0x379;
  if (portName == "LPT2") return 0x3BD;
  // Every name other than LPT1 and LPT2 gets this address.
  return 0x279;
}

}  // namespace

CommTimeouts LptTimeoutsInEffect(const CommTimeouts& fromSettings, bool windows9xFamily) {
  CommTimeouts t = fromSettings;
  if (windows9xFamily) {
    // The 9x family sets all three read values to 100 ms, so the multiplier is nonzero and the
    // read bound below never applies there.
    t.ReadIntervalTimeout = t.ReadTotalTimeoutMultiplier = t.ReadTotalTimeoutConstant = k9xReadTimeoutMs;
  }
  // (An interval of MAXDWORD with no totals is a read that returns at once: nothing to bound.)
  if (t.ReadTotalTimeoutMultiplier == 0 && t.ReadTotalTimeoutConstant == 0 && t.ReadIntervalTimeout != 0xFFFFFFFFu) {
    t.ReadIntervalTimeout = kReadBound.ReadIntervalTimeout;
    t.ReadTotalTimeoutConstant = kReadBound.ReadTotalTimeoutConstant;
  }
  // Writes follow the serial time-out rule of multiplier times bytes plus constant. For example,
  // 200 bytes with both write values 0 are bounded at 5 × 200 + 3000 = 4000 ms.
  if (t.WriteTotalTimeoutMultiplier == 0 && t.WriteTotalTimeoutConstant == 0) {
    t.WriteTotalTimeoutMultiplier = kWriteBoundPerByteMs;
    t.WriteTotalTimeoutConstant = kWriteBoundConstantMs;
  }
  return t;
}

LptPort::LptPort(LinkVariant variant) : variant_(variant) {}

LptPort::~LptPort() { Close(); }

bool LptPort::SetUp(const PortSettings& settings) {
  // The time-outs are kept even when the name is refused, and a refused name leaves portName_ as
  // it was.
  timeouts_ = settings.timeouts;
  if (settings.portName.rfind("LPT", 0) != 0) return false;
  portName_ = settings.portName;
  return true;
}

bool LptPort::PrinterReady(bool windows9xFamily) {
  if (windows9xFamily) {
    // Bit 7 of the register reads inverted: every line high, no port or no printer, reads 7F.
    return (os::ReadIoPortByte(StatusRegisterOf(portName_)) ^ 0x80) != 0xFF;
  }
  uint8_t status = 0;
  uint32_t returned = 0;
  // Ready needs exactly one byte returned, equal to kParallelSelected. A failed call or any other
  // status bit set counts as not ready.
  return os::DeviceIoControl(device_.Get(), os::kIoctlParQueryInformation, nullptr, 0, &status, 1, &returned) &&
         returned == 1 && status == kParallelSelected;
}

bool LptPort::Open() {
  // A second Open while a handle is held reports the earlier outcome without opening again.
  if (device_.Valid()) return opened_;
  if (portName_.empty()) return false;
  // Share mode 0 asks for sole access, so a port that another handle holds fails here.
  device_.Reset(os::CreateFileA(portName_.c_str(), os::kGenericRead | os::kGenericWrite, 0, os::kOpenExisting,
                                kFileAttributeNormal));
  if (!device_.Valid()) return false;
  const bool windows9x = IsWindows9xFamily(os::GetVersion());
  // Only Pinset checks the printer. When no printer answers, the handle is closed, so a failed
  // open leaves nothing behind.
  if (variant_ == LinkVariant::PinsetVariant && !PrinterReady(windows9x)) {
    device_.Reset();
    return false;
  }
  const CommTimeouts t = LptTimeoutsInEffect(timeouts_, windows9x);
  // A port driver that takes no time-outs or purge still writes and reads.
  os::SetCommTimeouts(device_.Get(), t);
  // Discards whatever is queued or pending in both directions before the first write.
  os::PurgeComm(device_.Get(), kPurgeAll);
  if (variant_ == LinkVariant::PinsetVariant) os::FlushFileBuffers(device_.Get());
  opened_ = true;
  return true;
}

int LptPort::Write(const uint8_t* data, uint32_t count) {
  if (!opened_ || data == nullptr || count == 0) return 0;
  uint32_t written = 0;
  // The count is capped at INT_MAX so the byte count returned fits the int result. Bytes past the
  // cap are not written.
  if (!os::WriteFile(device_.Get(), data, std::min<uint32_t>(count, INT_MAX), &written, nullptr)) return 0;
  return static_cast<int>(written);
}

int LptPort::Read(uint8_t* buffer, uint32_t count) {
  if (!opened_ || buffer == nullptr || count == 0) return 0;
  uint32_t got = 0;
  if (!os::ReadFile(device_.Get(), buffer, std::min<uint32_t>(count, INT_MAX), &got, nullptr)) return 0;
  return static_cast<int>(got);
}

void LptPort::Close() {
  // CancelIo ends any read or write this thread still has pending on the handle before the handle
  // is closed.
  if (device_.Valid()) os::CancelIo(device_.Get());
  device_.Reset();
  opened_ = false;
}

}  // namespace printerlink
