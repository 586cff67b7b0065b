// The devices of the simulated machine that tests set up: serial ports, parallel ports and USB
// printer interfaces, each with a printer (a peer made by a factory when the device is opened) at
// its far end, and the printer's condition as the device's lines and status show it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/os/Comm.h"
#include "platform/sim/devices/DevicePeer.h"

namespace sim {

// A serial port, "COM1" to "COM255" (opened as "COM1" or "\\.\COM10"), with a printer that is on.
void AddComPort(const std::string& name, PeerFactory printer);
// A parallel port, "LPT1" and up, with a printer that is selected and ready (status byte 0x80).
void AddParallelPort(const std::string& name, PeerFactory printer);
// A USB device interface (a printer, or with a null factory any other device) arrives under its
// device path, in the USB device interface class SetupAPI lists; the windows registered for
// arrivals of the class are sent DBT_DEVICEARRIVAL. RemoveDevice pulls a device out (for a USB one
// the windows registered for a handle to it or for its class are sent DBT_DEVICEREMOVECOMPLETE),
// after which its open handles fail every transfer with kErrorDeviceNotConnected.
void AddUsbPrinter(const std::string& devicePath, PeerFactory printer);
void RemoveDevice(const std::string& name);
// A removal asked for (as "safely remove" does): the windows watching a handle to the device are
// sent DBT_DEVICEQUERYREMOVE; when one answers BROADCAST_QUERY_DENY they are sent
// DBT_DEVICEQUERYREMOVEFAILED, the device stays and the result is false. Otherwise they are sent
// DBT_DEVICEREMOVEPENDING, the device leaves, the windows watching its class are sent
// DBT_DEVICEREMOVECOMPLETE and the result is true. Messages reach their window's procedure on the
// calling thread, as those the window's own thread sends.
bool RequestDeviceRemoval(const std::string& devicePath);
// The device-change windows alive and the notification registrations held, for tests.
struct NotificationFacts {
  size_t windows = 0;
  size_t handleRegistrations = 0;
  size_t classRegistrations = 0;
};
NotificationFacts DeviceNotificationFacts();

// The printer's power: off drops every modem line (DSR, CTS) and refuses transfers.
void SetPrinterPower(const std::string& name, bool on);
// The printer holds its handshake lines (DSR and CTS) down: from now on, or once it has taken
// `afterBytes` more bytes; for `forMs` milliseconds (kHoldForever: until told otherwise).
constexpr uint32_t kHoldForever = 0xFFFFFFFFu;
void HoldHandshake(const std::string& name, uint32_t afterBytes, uint32_t forMs);
// The status byte of a parallel port (0x80 selected and ready; 0x88 off line, 0xC0 busy, 0x00
// nothing attached). Writes wait while it is not 0x80.
void SetParallelStatus(const std::string& name, uint8_t status);
// How long a read on a USB printer waits for the first byte (the class driver's own limit).
void SetUsbReadWaitMs(const std::string& name, uint32_t ms);

// What the program left in the device: the line settings and time-outs it set, whether it is open.
struct DeviceFacts {
  bool open = false;
  os::Dcb dcb;
  os::CommTimeouts timeouts;
  uint32_t purges = 0;  // PurgeComm calls
};
std::optional<DeviceFacts> DeviceFactsOf(const std::string& name);

}  // namespace sim
