// logoloft-cli's messages: the dialogs' texts and connection failures as one line each on stderr.
#include "tools/logoloft-cli/CliMessages.h"

#include <cstdio>

#include "tools/cli-common/CliArguments.h"

namespace logoloft {

void PrintError(const std::string& text) { std::fprintf(stderr, "logoloft-cli: %s\n", cli::OneLine(text).c_str()); }

void CliMessages::Show(const char* text, uint32_t) { PrintError(text); }

void CliMessages::ConnectFailed(const PrinterTarget& target, printerlink::NetPortFailure failure, int socketError) {
  PrintError(ConnectionFailureText(target.ipAddress, target.tcpPort, failure, socketError));
}

}  // namespace logoloft
