// The printer a host tool's --to names.
#include "tools/cli-common/HostTarget.h"

#include <algorithm>

#include "platform/os/Comm.h"
#include "platform/os/DeviceIo.h"
#include "platform/os/LastError.h"
#include "platform/posix/HostDeviceNames.h"
#include "platform/posix/HostUsbPrinters.h"

namespace cli {
namespace {

// The names the device is opened under, as the Windows programs name their ports.
constexpr const char* kSerialName = "COM1";
constexpr const char* kParallelName = "LPT1";

// A --baud value must equal one of these strings exactly, so "09600" or "9600.0" is refused.
const char* const kBaudChoices[] = {"2400", "4800", "9600", "19200", "38400", "57600", "115200"};

// rfind from position 0 can only match at the start, so this is a prefix test; an empty prefix
// always matches.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// "a, b or c" (with `last` " or ").
std::string Listed(const std::vector<std::string>& words, const char* last) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    // The last separator goes before the final word and ", " before every other word after the
    // first. {"a","b","c"} with " or " gives "a, b or c", one word gives just that word, and none
    // gives "".
    if (i > 0) text += i + 1 == words.size() ? last : ", ";
    text += words[i];
  }
  return text;
}

// The choice of `option` among `words` (its position), `fallback` when absent.
std::optional<int> Choice(const CliArguments& args, const std::string& option, const std::vector<std::string>& words,
                          int fallback, std::string& why) {
  auto found = args.options.find(option);
  // An absent option returns the fallback without checking it against words.
  if (found == args.options.end()) return fallback;
  auto word = std::find(words.begin(), words.end(), found->second);
  if (word == words.end()) {
    why = option + " takes " + Listed(words, " or ");
    return std::nullopt;
  }
  // The result is the word's index. With flowWords {"hardware","xon-xoff"}, "--flow xon-xoff"
  // gives 1.
  return static_cast<int>(word - words.begin());
}

bool ReadSerialOptions(const CliArguments& args, const SerialChoices& choices, HostTarget& target, std::string& why) {
  auto baud = args.options.find("--baud");
  if (baud != args.options.end()) {
    // Membership is checked first, so stoi only ever sees one of the listed digit strings.
    if (std::find(std::begin(kBaudChoices), std::end(kBaudChoices), baud->second) == std::end(kBaudChoices)) {
      why = "--baud takes 2400, 4800, 9600, 19200, 38400, 57600 or 115200";
      return false;
    }
    target.baudRate = std::stoi(baud->second);
  }
  auto flow = Choice(args, "--flow", choices.flowWords, 0, why);
  // Any defaultHandshake other than 1 falls back to 0 (dtr-dsr). Both choices are read before
  // either is tested, so if both are bad, why holds the --handshake message, which is written
  // last.
  auto handshake = Choice(args, "--handshake", {"dtr-dsr", "rts-cts"}, choices.defaultHandshake == 1 ? 1 : 0, why);
  if (!flow || !handshake) return false;
  target.flowControl = *flow;
  target.handshake = *handshake;
  return true;
}

}  // namespace

std::vector<std::string> TargetOptions(const SerialChoices& choices) {
  std::vector<std::string> options = {"--baud", "--flow"};
  // --handshake is a target option only for tools whose SerialChoices take it.
  if (choices.handshake) options.push_back("--handshake");
  return options;
}

std::optional<HostTarget> ReadTarget(const CliArguments& args, const SerialChoices& choices, std::string& why) {
  auto to = args.options.find("--to");
  if (to == args.options.end()) {
    why = "--to is needed";
    return std::nullopt;
  }
  HostTarget target;
  // shown keeps the text exactly as given, for messages.
  target.shown = to->second;
  const std::string& text = to->second;
  const bool serial = StartsWith(text, "serial:");
  const bool parallel = StartsWith(text, "lpt:");
  const bool usb = StartsWith(text, "usb:");
  if (serial || parallel || usb) {
    target.kind = serial ? TargetKind::Serial : parallel ? TargetKind::Parallel : TargetKind::Usb;
    // The path is everything after the first ':'. "serial:" alone leaves it empty and is refused
    // below.
    target.devicePath = text.substr(text.find(':') + 1);
    if (target.devicePath.empty()) {
      why = "--to " + text + " names no device";
      return std::nullopt;
    }
  }
  const std::vector<std::string> serialOptions = TargetOptions(choices);
  // If any serial line option is present while the target is not serial: (lpt:, usb: or TCP), the
  // target is refused. An example message is "--baud, --flow and --handshake are for a serial:PATH
  // target".
  if (!serial && std::any_of(serialOptions.begin(), serialOptions.end(),
                             [&](const std::string& o) { return args.options.count(o) != 0; })) {
    why = Listed(serialOptions, " and ") + " are for a serial:PATH target";
    return std::nullopt;
  }
  if (usb) {
    // A USB target skips the serial options and the name mapping; its port name is the interface
    // path derived from the device path.
    target.portName = os::posix::UsbInterfacePathOf(target.devicePath);
    return target;
  }
  if (serial || parallel) {
    if (serial && !ReadSerialOptions(args, choices, target, why)) return std::nullopt;
    // Every serial target is opened as "COM1" and every parallel one as "LPT1". MapDeviceName ties
    // that name to this target's host path.
    target.portName = serial ? kSerialName : kParallelName;
    os::posix::MapDeviceName(target.portName, target.devicePath);
    return target;
  }
  // Text with none of the three prefixes is taken as a TCP address. ParseAddress's own reason is
  // replaced by one line naming every accepted form.
  auto address = ParseAddress(text, why);
  if (!address) {
    why = "--to takes HOST:PORT (a dotted IPv4 host), serial:PATH, lpt:PATH or usb:PATH";
    return std::nullopt;
  }
  target.address = *address;
  return target;
}

std::string DeviceOpenFailureText(const HostTarget& target, uint32_t requiredLine) {
  const bool serial = target.kind == TargetKind::Serial;
  // Any kind other than Serial or Usb, including Tcp, is described as "parallel".
  const char* kind = serial ? "serial" : target.kind == TargetKind::Usb ? "USB printer" : "parallel";
  const std::string head = std::string("cannot open ") + kind + " device " + target.devicePath + ": ";
  // Opened again to learn which step refused it.
  const os::Handle probe =
      os::CreateFileA(target.portName.c_str(), os::kGenericRead | os::kGenericWrite, 0, os::kOpenExisting, 0);
  // When the open fails, the error code picks a short cause; codes not listed use the system's
  // message text.
  if (probe == os::kInvalidHandleValue) {
    const uint32_t error = os::GetLastError();
    switch (error) {
      case os::kErrorFileNotFound: return head + "missing (no such device)";
      case os::kErrorAccessDenied: return head + "permission denied";
      case os::kErrorSharingViolation: return head + "busy (another program has it open)";
      default: return head + os::FormatSystemMessage(error);
    }
  }
  // If the probe opens, this default cause stands for parallel and USB devices. It also stands for
  // a serial device whose modem status cannot be read.
  std::string cause = "the device refused it";
  os::Dcb dcb;
  uint32_t lines = 0;
  // A serial device whose comm state cannot be read is reported as not a serial device.
  if (serial && !os::GetCommState(probe, dcb)) {
    cause = "not a serial device";
  } else if (serial && os::GetCommModemStatus(probe, lines)) {
    // If the required modem line is down, the cause names it: CTS when requiredLine is kMsCtsOn,
    // DSR otherwise. If the line is up, the line settings are blamed.
    if (!(lines & requiredLine)) {
      cause = std::string("the printer is not ready: ") + (requiredLine == os::kMsCtsOn ? "CTS" : "DSR") +
              " is down (is it switched on and cabled?)";
    } else {
      cause = "the device does not take the line settings";
    }
  }
  // The probe handle is closed on every path where it opened.
  os::CloseHandle(probe);
  return head + cause;
}

}  // namespace cli
