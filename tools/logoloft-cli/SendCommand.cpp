// logoloft-cli send: the bytes of a file sent as they are to a printer's raw TCP port. The send is
// complete only when the printer has closed the line cleanly after the end of the bytes, so a line
// dropped before the printer took them all is reported as a failure.
#include <cstdio>

#include "link/NetPort.h"
#include "tools/logoloft-cli/CliMessages.h"
#include "tools/logoloft-cli/CliOptions.h"
#include "tools/logoloft-cli/Commands.h"
#include "tools/logoloft-cli/LogoList.h"
#include "tools/logoloft-cli/SocketLayer.h"

namespace logoloft {

namespace {

// How long the printer may take to close the line after the last byte.
constexpr uint32_t kCloseWaitMs = 30000;

}  // namespace

int RunSendCommand(const std::vector<std::string>& args) {
  std::string why;
  auto parsed = SplitArguments(args, {"--to"}, {}, why);
  if (!parsed) return UsageError(why);
  if (parsed->files.size() != 1 || !parsed->options.count("--to")) {
    return UsageError("send needs one file and --to HOST:PORT");
  }
  auto address = ParseAddress(parsed->options["--to"], why);
  if (!address) return UsageError(why);

  const std::string& file = parsed->files[0];
  std::vector<uint8_t> bytes;
  if (!ReadInputFile(file, bytes)) return 1;
  if (bytes.empty()) {
    PrintError(file + ": the file is empty");
    return 1;
  }
  if (!StartSocketLayer()) return 1;
  printerlink::NetPort port(address->host, address->port);
  const printerlink::NetPortFailure failure = port.Connect();
  if (failure != printerlink::NetPortFailure::None) {
    PrintError(ConnectionFailureText(address->host, address->port, failure, port.FailureCode()));
    return 1;
  }
  const uint32_t count = static_cast<uint32_t>(bytes.size());
  const std::string where = address->host + ":" + std::to_string(address->port);
  if (!port.SendInPieces(bytes.data(), count, count, 0) || !port.EndSending(kCloseWaitMs)) {
    PrintError("sending " + file + " to " + where + " failed: " + SocketErrorText(port.FailureCode()) +
               "; the printer may not have taken every byte");
    return 1;
  }
  port.Close();
  std::printf("sent %u bytes of %s to %s\n", count, file.c_str(), where.c_str());
  return 0;
}

}  // namespace logoloft
