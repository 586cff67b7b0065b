// The printer a host tool's --to names: a TCP address (HOST:PORT), a serial device (serial:PATH,
// with its line options), a parallel device (lpt:PATH) or a USB printer-class device (usb:PATH,
// /dev/usb/lpN). A device is opened through the port name the Windows programs use ("COM1",
// "LPT1", a USB device interface path), mapped to its host path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/cli-common/CliArguments.h"

namespace cli {

enum class TargetKind { Tcp, Serial, Parallel, Usb };

// What a tool's serial targets take besides --baud.
struct SerialChoices {
  std::vector<std::string> flowWords;  // the words of --flow, in the order of the flow control codes
  bool handshake = false;              // whether --handshake dtr-dsr|rts-cts is taken
  int defaultHandshake = 0;            // 0 dtr-dsr, 1 rts-cts
};

struct HostTarget {
  TargetKind kind = TargetKind::Tcp;
  std::string shown;         // as the user wrote it: "127.0.0.1:9100", "serial:/dev/ttyS0", "usb:/dev/usb/lp0"
  PrinterAddress address;    // a TCP target
  std::string devicePath;    // a device target's host path
  std::string portName;      // the Windows port name the device is opened under (USB: its interface path)
  int baudRate = 19200;      // serial: one of the seven rates the programs offer
  int flowControl = 0;       // serial: the position of the --flow word
  int handshake = 0;         // serial: 0 dtr-dsr, 1 rts-cts

  bool UsesDevice() const { return kind != TargetKind::Tcp; }
};

// The options besides --to that take a value: --baud, --flow and, when taken, --handshake.
std::vector<std::string> TargetOptions(const SerialChoices& choices);

// Reads --to and the serial options (--baud defaults to 19200, --flow to its first word,
// --handshake to `choices.defaultHandshake`) and maps a device's port name to its path.
std::optional<HostTarget> ReadTarget(const CliArguments& args, const SerialChoices& choices, std::string& why);

// Why a device target could not be opened, as one line naming the device: missing, busy,
// permission denied, not a serial device, or a printer whose handshake line `requiredLine` (a
// modem status bit) is down.
std::string DeviceOpenFailureText(const HostTarget& target, uint32_t requiredLine);

}  // namespace cli
