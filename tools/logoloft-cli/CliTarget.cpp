// The printer a command's --to names, as the target of a Logoloft action.
#include "tools/logoloft-cli/CliTarget.h"

#include <algorithm>

#include "link/ComLineSettings.h"
#include "link/LinkKind.h"
#include "logoloft/transfer/LogoloftConnection.h"
#include "platform/os/Comm.h"
#include "platform/os/DeviceIo.h"
#include "platform/os/LastError.h"
#include "platform/posix/HostDeviceNames.h"

namespace logoloft {

const std::vector<std::string> kTargetOptions = {"--baud", "--flow", "--handshake"};
namespace {

// The names the device is opened under, as the Windows program names its ports.
constexpr const char* kSerialName = "COM1";
constexpr const char* kParallelName = "LPT1";

const char* const kBaudChoices[] = {"2400", "4800", "9600", "19200", "38400", "57600", "115200"};

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The choice of `option` among `words` (its position), `fallback` when absent.
std::optional<int> Choice(const CliArguments& args, const std::string& option, const std::vector<std::string>& words,
                          int fallback, std::string& why) {
  auto found = args.options.find(option);
  if (found == args.options.end()) return fallback;
  auto word = std::find(words.begin(), words.end(), found->second);
  if (word == words.end()) {
    why = option + " takes " + words[0] + " or " + words[1];
    return std::nullopt;
  }
  return static_cast<int>(word - words.begin());
}

std::optional<CliTarget> SerialTarget(const CliArguments& args, const std::string& path, int modelHwFlow,
                                      std::string& why) {
  CliTarget target;
  printerlink::PortSettings& settings = target.target.settings;
  auto baud = args.options.find("--baud");
  if (baud != args.options.end()) {
    if (std::find(std::begin(kBaudChoices), std::end(kBaudChoices), baud->second) == std::end(kBaudChoices)) {
      why = "--baud takes 2400, 4800, 9600, 19200, 38400, 57600 or 115200";
      return std::nullopt;
    }
    settings.baudRate = std::stoi(baud->second);
  }
  auto flow = Choice(args, "--flow", {"hardware", "xon-xoff"}, 0, why);
  auto handshake = Choice(args, "--handshake", {"dtr-dsr", "rts-cts"}, modelHwFlow == 1 ? 1 : 0, why);
  if (!flow || !handshake) return std::nullopt;
  settings.flowControl = *flow;
  settings.hwFlow = *handshake;
  settings.interfaceKind = static_cast<int>(printerlink::LinkKind::Serial);
  settings.portName = kSerialName;
  target.devicePath = path;
  return target;
}

}  // namespace

std::optional<CliTarget> ReadTarget(const CliArguments& args, int modelHwFlow, std::string& why) {
  auto to = args.options.find("--to");
  if (to == args.options.end()) {
    why = "--to is needed";
    return std::nullopt;
  }
  const std::string& text = to->second;
  std::optional<CliTarget> target;
  const bool serial = StartsWith(text, "serial:");
  const bool parallel = StartsWith(text, "lpt:");
  const std::string path = serial ? text.substr(7) : parallel ? text.substr(4) : std::string();
  if ((serial || parallel) && path.empty()) {
    why = "--to " + text + " names no device";
    return std::nullopt;
  }
  if (!serial && std::any_of(kTargetOptions.begin(), kTargetOptions.end(),
                             [&](const std::string& o) { return args.options.count(o) != 0; })) {
    why = "--baud, --flow and --handshake are for a serial:PATH target";
    return std::nullopt;
  }
  if (serial) {
    target = SerialTarget(args, path, modelHwFlow, why);
  } else if (parallel) {
    target = CliTarget();
    target->target.settings.interfaceKind = static_cast<int>(printerlink::LinkKind::Parallel);
    target->target.settings.portName = kParallelName;
    target->devicePath = path;
  } else {
    auto address = ParseAddress(text, why);
    if (!address) {
      why = "--to takes HOST:PORT (a dotted IPv4 host), serial:PATH or lpt:PATH";
      return std::nullopt;
    }
    target = CliTarget();
    printerlink::PortSettings& settings = target->target.settings;
    settings.interfaceKind = static_cast<int>(printerlink::LinkKind::Ethernet);
    settings.portName = "Ethernet";
    settings.ipAddress = address->host;
    settings.tcpPort = address->port;
  }
  if (!target) return std::nullopt;
  // The record as Logoloft's main window keeps it; a dialog's target is taken from it.
  target->target.settings.timeouts = {0, 0, 0, 5, 3000};
  target->target = TargetOf(target->target.settings);
  target->shown = text;
  if (target->UsesDevice()) os::posix::MapDeviceName(target->target.settings.portName, target->devicePath);
  return target;
}

std::string DeviceOpenFailureText(const CliTarget& target) {
  const bool serial = target.target.interfaceKind == static_cast<int>(printerlink::LinkKind::Serial);
  const std::string head = std::string("cannot open ") + (serial ? "serial" : "parallel") + " device " +
                           target.devicePath + ": ";
  // Opened again to learn which step refused it.
  const os::Handle probe = os::CreateFileA(target.target.settings.portName.c_str(),
                                           os::kGenericRead | os::kGenericWrite, 0, os::kOpenExisting, 0);
  if (probe == os::kInvalidHandleValue) {
    const uint32_t error = os::GetLastError();
    switch (error) {
      case os::kErrorFileNotFound: return head + "missing (no such device)";
      case os::kErrorAccessDenied: return head + "permission denied";
      case os::kErrorSharingViolation: return head + "busy (another program has it open)";
      default: return head + os::FormatSystemMessage(error);
    }
  }
  std::string cause = "the device refused it";
  os::Dcb dcb;
  uint32_t lines = 0;
  if (serial && !os::GetCommState(probe, dcb)) {
    cause = "not a serial device";
  } else if (serial && os::GetCommModemStatus(probe, lines)) {
    const uint32_t required = printerlink::RequiredHandshakeLine(printerlink::LinkVariant::LogoloftVariant,
                                                                 target.target.settings.hwFlow);
    if (!(lines & required)) {
      cause = std::string("the printer is not ready: ") + (required == os::kMsCtsOn ? "CTS" : "DSR") +
              " is down (is it switched on and cabled?)";
    } else {
      cause = "the device does not take the line settings";
    }
  }
  os::CloseHandle(probe);
  return head + cause;
}

void TargetMessages::Show(const char* text, uint32_t type) {
  if (target_.UsesDevice() && std::string(text) == kOpenPortFailedText) {
    PrintError(DeviceOpenFailureText(target_));
  } else {
    CliMessages::Show(text, type);
  }
}

}  // namespace logoloft
