// The USB printer port of the printer link: the printer's USB device interface opened by its device
// path, written and read synchronously. Logoloft writes in pieces of at most 4096 bytes. Pinset
// keeps a notification window while the port is open: a printer unplugged turns the port's device
// state to gone (its handle closed, I/O returning 0), plugging it in again re-opens it, and a
// request to remove the printer is refused.
#pragma once

#include <cstdint>
#include <string>

#include "link/LinkVariant.h"
#include "link/OwnedHandle.h"
#include "link/PortSettings.h"
#include "platform/os/DeviceInterfaces.h"

namespace printerlink {

// Logoloft's largest write per device call.
constexpr uint32_t kUsbWritePiece = 4096;

class UsbPort {
 public:
  // Pinset's device state while open.
  enum class DeviceState { Present = 1, Gone = -1 };

  explicit UsbPort(LinkVariant variant);
  virtual ~UsbPort();
  UsbPort(const UsbPort&) = delete;
  UsbPort& operator=(const UsbPort&) = delete;

  // Keeps the device path (the port name as the link hands it); false when it is empty.
  bool SetUp(const PortSettings& settings);
  // True when the device is open (a failed open leaves no device handle).
  bool Open();
  // The bytes written: Logoloft `count` or 0; Pinset what one write took.
  int Write(const uint8_t* data, uint32_t count);
  // One synchronous read of up to `count` bytes; 0 when it fails.
  int Read(uint8_t* buffer, uint32_t count);
  // Releases the device, and in Pinset the notifications and the window.
  void Close();

  bool IsOpen() const { return opened_; }
  DeviceState State() const { return state_; }

  // Pinset's notification window's WM_DEVICECHANGE handler; returns the message's answer.
  uintptr_t OnDeviceChange(uint32_t eventType, const os::DeviceBroadcast* data);

 private:
  bool Pinset() const { return variant_ == LinkVariant::PinsetVariant; }
  // Pinset: (re-)opens the device and registers the window for notifications about its handle.
  bool OpenDevice();
  bool RegisterClassArrivals();
  void DropHandleRegistration();
  // The handle registration of a printer that left: unregistered, or on the Windows 9x family forgotten.
  void ForgetDepartedHandleRegistration();
  void DropRegistration(os::DeviceNotifyHandle& registration);
  int WriteInPieces(const uint8_t* data, uint32_t count);

  const LinkVariant variant_;
  std::string devicePath_;
  OwnedHandle device_;
  bool opened_ = false;
  // Pinset only.
  OwnedHandle ioLock_;
  os::WindowHandle window_ = 0;
  os::DeviceNotifyHandle handleRegistration_ = 0;
  os::DeviceNotifyHandle classRegistration_ = 0;
  bool classRegistrationPending_ = true;
  DeviceState state_ = DeviceState::Present;
};

}  // namespace printerlink
