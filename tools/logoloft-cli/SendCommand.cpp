// logoloft-cli send: the bytes of a file sent as they are to a printer. Over TCP the send is
// complete only when the printer has closed the line cleanly after the end of the bytes, so a line
// dropped before the printer took them all is reported as a failure. Over a serial or parallel
// device the bytes go in the pieces and pauses of the device's kind, and a piece the printer does
// not take in time ends the send with the count of bytes it did take.
#include <cstdio>

#include "link/NetPort.h"
#include "link/PrinterLink.h"
#include "logoloft/transfer/ItemPacing.h"
#include "tools/logoloft-cli/CliMessages.h"
#include "tools/logoloft-cli/CliOptions.h"
#include "tools/logoloft-cli/CliTarget.h"
#include "tools/logoloft-cli/Commands.h"
#include "tools/logoloft-cli/LogoList.h"
#include "tools/logoloft-cli/SocketLayer.h"

namespace logoloft {

namespace {

// How long the printer may take to close the line after the last byte.
constexpr uint32_t kCloseWaitMs = 30000;

int SendOverTcp(const CliTarget& target, const std::string& file, const std::vector<uint8_t>& bytes) {
  if (!StartSocketLayer()) return 1;
  const PrinterTarget& printer = target.target;
  printerlink::NetPort port(printer.ipAddress, printer.tcpPort);
  const printerlink::NetPortFailure failure = port.Connect();
  if (failure != printerlink::NetPortFailure::None) {
    PrintError(ConnectionFailureText(printer.ipAddress, printer.tcpPort, failure, port.FailureCode()));
    return 1;
  }
  const uint32_t count = static_cast<uint32_t>(bytes.size());
  if (!port.SendInPieces(bytes.data(), count, count, 0) || !port.EndSending(kCloseWaitMs)) {
    PrintError("sending " + file + " to " + target.shown + " failed: " + SocketErrorText(port.FailureCode()) +
               "; the printer may not have taken every byte");
    return 1;
  }
  port.Close();
  return 0;
}

int SendToDevice(const CliTarget& target, const std::string& file, const std::vector<uint8_t>& bytes) {
  printerlink::PrinterLink link;
  if (!link.Create(target.target.settings) || !link.Open()) {
    PrintError(DeviceOpenFailureText(target));
    return 1;
  }
  size_t taken = 0;
  const bool whole = WritePaced(bytes, PacingFor(target.target.interfaceKind), [&](const uint8_t* data, uint32_t count) {
    const int written = link.Write(data, count);
    taken += written > 0 ? static_cast<size_t>(written) : 0;
    return written;
  });
  link.Close();
  if (!whole) {
    PrintError("sending " + file + " to " + target.shown + " stopped after " + std::to_string(taken) + " of " +
               std::to_string(bytes.size()) + " bytes: the printer did not take the rest in time");
    return 1;
  }
  return 0;
}

}  // namespace

int RunSendCommand(const std::vector<std::string>& args) {
  std::string why;
  std::vector<std::string> withValue = {"--to"};
  withValue.insert(withValue.end(), kTargetOptions.begin(), kTargetOptions.end());
  auto parsed = SplitArguments(args, withValue, {}, why);
  if (!parsed) return UsageError(why);
  if (parsed->files.size() != 1 || !parsed->options.count("--to")) {
    return UsageError("send needs one file and --to TARGET");
  }
  auto target = ReadTarget(*parsed, 0, why);
  if (!target) return UsageError(why);

  const std::string& file = parsed->files[0];
  std::vector<uint8_t> bytes;
  if (!ReadInputFile(file, bytes)) return 1;
  if (bytes.empty()) {
    PrintError(file + ": the file is empty");
    return 1;
  }
  const int status = target->UsesDevice() ? SendToDevice(*target, file, bytes) : SendOverTcp(*target, file, bytes);
  if (status == 0) std::printf("sent %zu bytes of %s to %s\n", bytes.size(), file.c_str(), target->shown.c_str());
  return status;
}

}  // namespace logoloft
