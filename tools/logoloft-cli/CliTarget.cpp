// The printer a command's --to names, as the target of a Logoloft action.
#include "tools/logoloft-cli/CliTarget.h"

#include "link/ComLineSettings.h"
#include "link/LinkKind.h"
#include "logoloft/transfer/LogoloftConnection.h"

namespace logoloft {
namespace {

cli::SerialChoices LogoloftSerialChoices(int modelHwFlow) {
  // "hardware" comes first, so flow code 0 is hardware and 1 is xon-xoff. --handshake is taken,
  // and its default is the model's hwFlow.
  return cli::SerialChoices{{"hardware", "xon-xoff"}, true, modelHwFlow};
}

}  // namespace

// Only the option names matter here, and they do not depend on the handshake default, so 0 is
// passed.
const std::vector<std::string> kTargetOptions = cli::TargetOptions(LogoloftSerialChoices(0));

std::optional<CliTarget> ReadTarget(const CliArguments& args, int modelHwFlow, std::string& why) {
  const std::optional<cli::HostTarget> host = cli::ReadTarget(args, LogoloftSerialChoices(modelHwFlow), why);
  if (!host) return std::nullopt;
  printerlink::PortSettings settings;
  switch (host->kind) {
    case cli::TargetKind::Serial:
      settings.interfaceKind = static_cast<int>(printerlink::LinkKind::Serial);
      // A serial target carries its baud rate, flow word position and handshake (as hwFlow) into
      // the port settings.
      settings.baudRate = host->baudRate;
      settings.flowControl = host->flowControl;
      settings.hwFlow = host->handshake;
      break;
    case cli::TargetKind::Parallel:
      settings.interfaceKind = static_cast<int>(printerlink::LinkKind::Parallel);
      break;
    case cli::TargetKind::Usb:
      settings.interfaceKind = static_cast<int>(printerlink::LinkKind::USB);
      break;
    case cli::TargetKind::Tcp:
      settings.interfaceKind = static_cast<int>(printerlink::LinkKind::Ethernet);
      // A TCP target always uses the port name "Ethernet" along with its host and port.
      settings.portName = "Ethernet";
      settings.ipAddress = host->address.host;
      settings.tcpPort = host->address.port;
      break;
  }
  // A device target takes its port name from the host target: "COM1", "LPT1" or the USB interface
  // path.
  if (host->UsesDevice()) settings.portName = host->portName;
  // The record as Logoloft's main window keeps it; a dialog's target is taken from it.
  settings.timeouts = {0, 0, 0, 5, 3000};
  CliTarget target;
  target.target = TargetOf(settings);
  target.shown = host->shown;
  target.devicePath = host->devicePath;
  return target;
}

std::string DeviceOpenFailureText(const CliTarget& target) {
  cli::HostTarget host;
  // A HostTarget is rebuilt from the stored record with only its kind, path and port name. Any
  // interface other than serial or USB is treated as parallel.
  switch (static_cast<printerlink::LinkKind>(target.target.interfaceKind)) {
    case printerlink::LinkKind::Serial: host.kind = cli::TargetKind::Serial; break;
    case printerlink::LinkKind::USB: host.kind = cli::TargetKind::Usb; break;
    default: host.kind = cli::TargetKind::Parallel; break;
  }
  host.devicePath = target.devicePath;
  host.portName = target.target.settings.portName;
  // The required modem line comes from the Logoloft variant and the stored hwFlow, so the message
  // names the line that handshake needs.
  return cli::DeviceOpenFailureText(
      host, printerlink::RequiredHandshakeLine(printerlink::LinkVariant::LogoloftVariant, target.target.settings.hwFlow));
}

void TargetMessages::Show(const char* text, uint32_t type) {
  // The text is compared with the open-port failure text, and only for a device target is it
  // replaced. Every other message goes to CliMessages unchanged.
  if (target_.UsesDevice() && std::string(text) == kOpenPortFailedText) {
    PrintError(DeviceOpenFailureText(target_));
  } else {
    CliMessages::Show(text, type);
  }
}

}  // namespace logoloft
