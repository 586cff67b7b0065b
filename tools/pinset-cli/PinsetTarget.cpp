// The printer a pinset-cli command talks to, opened and checked as Pinset's main window does.
#include "tools/pinset-cli/PinsetTarget.h"

#include <cstdio>

#include "link/ComLineSettings.h"
#include "link/LinkKind.h"
#include "link/NetPort.h"
#include "link/SocketLayer.h"
#include "link/UsbDiscovery.h"
#include "pinset/protocol/SettingExchanges.h"
#include "tools/cli-common/SocketErrors.h"
#include "tools/pinset-cli/Usage.h"

namespace pinset {
namespace {

const cli::SerialChoices kPinsetSerialChoices{{"hardware", "xon-xoff", "none"}, false, 0};

// The time-outs and buffer size the main window puts in every record.
constexpr printerlink::CommTimeouts kPinsetTimeouts = {10, 10, 10, 0, 0};
constexpr int32_t kPinsetReceiveBufferSize = 8149;

// The TCP printer is reached first with a connection of its own, so that a refusal is told in one
// line with its cause (the link's own failure is a message box meant for the window).
bool CanConnect(const PinsetTarget& target) {
  std::string why;
  if (!printerlink::StartSocketLayer(why)) {
    PrintError(why);
    return false;
  }
  printerlink::NetPort probe(target.host.address.host, target.host.address.port);
  const printerlink::NetPortFailure failure = probe.Connect();
  if (failure != printerlink::NetPortFailure::None) {
    PrintError(cli::ConnectionFailureText(target.host.address.host, target.host.address.port, failure,
                                          probe.FailureCode()));
    return false;
  }
  probe.Close();
  return true;
}

bool OpenAndCheck(printerlink::PrinterLink& link, const PinsetTarget& target) {
  if (!target.host.UsesDevice() && !CanConnect(target)) return false;
  if (!link.Create(target.settings) || !link.Open()) {
    PrintError(target.host.UsesDevice() ? cli::DeviceOpenFailureText(target.host, printerlink::RequiredHandshakeLine(
                                                                                       printerlink::LinkVariant::PinsetVariant, 0))
                                        : "cannot open the connection to " + target.host.shown);
    return false;
  }
  switch (CheckCommunication(link)) {
    case CommunicationCheck::kConnected:
      return true;
    case CommunicationCheck::kPortError:
      PrintError(target.host.shown + ": the first command was not taken whole (Port error! Check printer's port, please.)");
      break;
    case CommunicationCheck::kNoPrinterId:
      PrintError(target.host.shown + ": the printer did not answer its ID query (Fail to get printer ID. Please retry connect)");
      break;
  }
  link.Close();
  return false;
}

}  // namespace

void PrintError(const std::string& text) { std::fprintf(stderr, "pinset-cli: %s\n", cli::OneLine(text).c_str()); }

std::optional<PinsetTarget> ReadPinsetTarget(const cli::CliArguments& args, std::string& why) {
  std::optional<cli::HostTarget> host = cli::ReadTarget(args, kPinsetSerialChoices, why);
  if (!host) return std::nullopt;
  PinsetTarget target;
  target.host = *host;
  printerlink::PortSettings& s = target.settings;
  switch (host->kind) {
    case cli::TargetKind::Serial:
      s.interfaceKind = static_cast<int32_t>(printerlink::LinkKind::Serial);
      s.portName = host->portName;
      s.baudRate = host->baudRate;
      s.flowControl = host->flowControl;
      break;
    case cli::TargetKind::Parallel:
      s.interfaceKind = static_cast<int32_t>(printerlink::LinkKind::Parallel);
      s.portName = host->portName;
      break;
    case cli::TargetKind::Usb: {
      // Pinset's link knows a USB printer by the model token before its path; any token opens it.
      const std::string token = printerlink::PinsetModelToken(host->portName);
      s.interfaceKind = static_cast<int32_t>(printerlink::LinkKind::USB);
      s.portName = (token.empty() ? "P-8:" : token) + host->portName;
      break;
    }
    case cli::TargetKind::Tcp:
      // Pinset's link takes the address text as the port name, with the TCP port beside it.
      s.interfaceKind = static_cast<int32_t>(printerlink::LinkKind::Ethernet);
      s.portName = host->address.host;
      s.tcpPort = host->address.port;
      break;
  }
  s.timeouts = kPinsetTimeouts;
  s.rxBufferSize = kPinsetReceiveBufferSize;
  return target;
}

int WithConnectedPrinter(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
                         const PrinterAction& action, const OptionCheck& check) {
  std::string why;
  std::vector<std::string> options = {"--to"};
  const std::vector<std::string> targetOptions = cli::TargetOptions(kPinsetSerialChoices);
  options.insert(options.end(), targetOptions.begin(), targetOptions.end());
  options.insert(options.end(), withValue.begin(), withValue.end());
  const std::optional<cli::CliArguments> parsed = cli::SplitArguments(args, options, {}, why);
  if (!parsed) return UsageError(why);
  if (!parsed->files.empty()) return UsageError("unexpected argument " + parsed->files.front());
  if (check && !check(*parsed, why)) return UsageError(why);
  const std::optional<PinsetTarget> target = ReadPinsetTarget(*parsed, why);
  if (!target) return UsageError(why);
  printerlink::PrinterLink link;
  if (!OpenAndCheck(link, *target)) return 1;
  const int status = action(*parsed, *target, link);
  link.Close();
  return status;
}

bool CheckBeforeAction(printerlink::PrinterLink& link, PrinterTexts& texts, const PinsetTarget& target) {
  if (ConnectCheck(link, texts, Progress{})) return true;
  PrintError(target.host.shown + ": Can't connect printer. Please restart printer.");
  return false;
}

}  // namespace pinset
