// The USB printer port of the printer link.
#include "link/UsbPort.h"

#include <algorithm>
#include <climits>

#include "link/HeldMutex.h"
#include "link/WindowsFamily.h"
#include "platform/os/DeviceIo.h"
#include "platform/os/Synch.h"
#include "platform/os/Version.h"

namespace printerlink {

namespace {

constexpr uint32_t kFileAttributeNormal = 0x80;
constexpr const char* kWindowName = "USBPNPWindow";
constexpr int kWindowId = 1234;

}  // namespace

// Only Pinset gets the mutex that serialises its reads and writes; Logoloft holds a null handle.
UsbPort::UsbPort(LinkVariant variant)
    : variant_(variant), ioLock_(variant == LinkVariant::PinsetVariant ? os::CreateMutexA(false) : os::kNullHandle) {}

UsbPort::~UsbPort() { Close(); }

bool UsbPort::SetUp(const PortSettings& settings) {
  devicePath_ = settings.portName;
  return !devicePath_.empty();
}

bool UsbPort::OpenDevice() {
  // The handle is reset before the new open. The open asks for no sharing, so a second open of the
  // same device fails while this port holds it.
  device_.Reset();
  device_.Reset(os::CreateFileA(devicePath_.c_str(), os::kGenericRead | os::kGenericWrite, 0, os::kOpenExisting,
                                kFileAttributeNormal));
  if (!device_.Valid()) return false;
  if (Pinset()) {
    // The old handle's registration goes first, so re-opening after the printer came back leaves a
    // single handle registration.
    DropHandleRegistration();
    os::DeviceBroadcast filter;
    filter.size = os::kDevBroadcastHandleSize;
    filter.deviceType = os::kDbtDevtypHandle;
    filter.handle = device_.Get();
    // Without it the port still works; it only misses the printer's leaving.
    handleRegistration_ = os::RegisterDeviceNotificationA(window_, filter, os::kDeviceNotifyWindowHandle);
  }
  return true;
}

// Asks for notifications about every USB device interface, so an arrival reaches OnDeviceChange
// even while this port holds no handle.
bool UsbPort::RegisterClassArrivals() {
  os::DeviceBroadcast filter;
  filter.size = os::kDevBroadcastDeviceInterfaceSize;
  filter.deviceType = os::kDbtDevtypDeviceInterface;
  filter.classGuid = os::kGuidDevinterfaceUsbDevice;
  classRegistration_ = os::RegisterDeviceNotificationA(window_, filter, os::kDeviceNotifyWindowHandle);
  return classRegistration_ != 0;
}

void UsbPort::DropRegistration(os::DeviceNotifyHandle& registration) {
  if (registration != 0) os::UnregisterDeviceNotification(registration);
  // Zeroed so a second drop, as Close does after a removal, unregisters nothing twice.
  registration = 0;
}

void UsbPort::DropHandleRegistration() { DropRegistration(handleRegistration_); }

void UsbPort::ForgetDepartedHandleRegistration() {
  // The Windows 9x family has nothing to unregister for a device that left: the registration is
  // only forgotten.
  if (IsWindows9xFamily(os::GetVersion())) {
    handleRegistration_ = 0;
    return;
  }
  DropHandleRegistration();
}

bool UsbPort::Open() {
  // While a handle is held nothing is reopened. After a removal the handle is gone, so Open goes
  // through the whole open again.
  if (device_.Valid()) return opened_;
  if (!Pinset()) {
    if (!OpenDevice()) return false;
    opened_ = true;
    return true;
  }
  // The window is made once and kept across re-opens; only Close destroys it.
  if (window_ == 0) {
    window_ = os::CreateDeviceChangeWindow(kWindowName, kWindowId, [this](uint32_t eventType, const os::DeviceBroadcast* data) {
      return OnDeviceChange(eventType, data);
    });
  }
  if (!OpenDevice()) return false;
  // The class registration is tried on the first open that gets the device. If it fails, that open
  // is undone and Open reports failure.
  if (classRegistrationPending_) {
    classRegistrationPending_ = false;
    if (!RegisterClassArrivals()) {
      DropHandleRegistration();
      device_.Reset();
      return false;
    }
  }
  opened_ = true;
  state_ = DeviceState::Present;
  return true;
}

int UsbPort::WriteInPieces(const uint8_t* data, uint32_t count) {
  // Example: count 10000 goes out as 4096, 4096 and 1808. The result is 10000, or 0 as soon as any
  // piece falls short.
  for (uint32_t sent = 0; sent < count;) {
    const uint32_t piece = std::min(count - sent, kUsbWritePiece);
    uint32_t written = 0;
    // A piece the device took only in part is lost data as much as a failed one.
    if (!os::WriteFile(device_.Get(), data + sent, piece, &written, nullptr) || written != piece) return 0;
    sent += piece;
  }
  return static_cast<int>(count);
}

int UsbPort::Write(const uint8_t* data, uint32_t count) {
  if (!opened_ || !device_.Valid() || data == nullptr || count == 0) return 0;
  // Capped at INT_MAX so the byte count returned as int cannot overflow.
  const uint32_t bounded = std::min<uint32_t>(count, INT_MAX);
  if (!Pinset()) return WriteInPieces(data, bounded);
  // Pinset makes one write under the mutex and returns what the device took, which can be less
  // than asked.
  HeldMutex io(ioLock_.Get());
  uint32_t written = 0;
  if (!os::WriteFile(device_.Get(), data, bounded, &written, nullptr)) return 0;
  return static_cast<int>(written);
}

int UsbPort::Read(uint8_t* buffer, uint32_t count) {
  if (!opened_ || !device_.Valid() || buffer == nullptr || count == 0) return 0;
  const uint32_t bounded = std::min<uint32_t>(count, INT_MAX);
  uint32_t got = 0;
  if (!Pinset()) return os::ReadFile(device_.Get(), buffer, bounded, &got, nullptr) ? static_cast<int>(got) : 0;
  HeldMutex io(ioLock_.Get());
  if (!os::ReadFile(device_.Get(), buffer, bounded, &got, nullptr)) return 0;
  return static_cast<int>(got);
}

void UsbPort::Close() {
  // Cancels the calling thread's pending I/O on the handle before it is released.
  if (device_.Valid()) os::CancelIo(device_.Get());
  if (Pinset()) {
    DropHandleRegistration();
    DropRegistration(classRegistration_);
    if (window_ != 0) os::DestroyWindow(window_);
    window_ = 0;
  }
  device_.Reset();
  opened_ = false;
}

uintptr_t UsbPort::OnDeviceChange(uint32_t eventType, const os::DeviceBroadcast* data) {
  if (data == nullptr) return os::kTrue;
  // Any notification that carries data, while the printer is gone, first tries to reopen it by its
  // stored path.
  if (state_ == DeviceState::Gone && OpenDevice()) state_ = DeviceState::Present;
  if (data->deviceType == os::kDbtDevtypDeviceInterface) {
    if (eventType == os::kDbtDeviceArrival && state_ == DeviceState::Gone && OpenDevice()) state_ = DeviceState::Present;
    return os::kTrue;
  }
  // Handle notifications about other devices' handles are answered and otherwise ignored.
  if (data->deviceType != os::kDbtDevtypHandle || !device_.Valid() || data->handle != device_.Get()) return os::kTrue;
  switch (eventType) {
    case os::kDbtDeviceQueryRemove:
      return os::kBroadcastQueryDeny;  // the printer stays while its port is open
    case os::kDbtDeviceRemovePending:
    case os::kDbtDeviceRemoveComplete:
      ForgetDepartedHandleRegistration();
      // With the handle reset, Read and Write return 0 until the device is reopened.
      if (opened_) device_.Reset();
      state_ = DeviceState::Gone;
      return os::kTrue;
    default:
      return os::kTrue;
  }
}

}  // namespace printerlink
