// logoloft-cli's messages: the dialogs' texts and connection failures as one line each on stderr.
#include "tools/logoloft-cli/CliMessages.h"

#include <cstdio>

#include "platform/os/Socket.h"

namespace logoloft {

void PrintError(const std::string& text) {
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    line += c == '\n' ? ' ' : c;
  }
  std::fprintf(stderr, "logoloft-cli: %s\n", line.c_str());
}

void CliMessages::Show(const char* text, uint32_t) { PrintError(text); }

void CliMessages::ConnectFailed(const PrinterTarget& target, printerlink::NetPortFailure failure, int socketError) {
  PrintError(ConnectionFailureText(target.ipAddress, target.tcpPort, failure, socketError));
}

std::string SocketErrorText(int socketError) {
  switch (socketError) {
    case os::kSocketErrorRefused: return "connection refused (is the printer listening on that port?)";
    case os::kSocketErrorTimedOut: return "timed out";
    case os::kSocketErrorHostUnreachable: return "host unreachable";
    case os::kSocketErrorNetworkUnreachable: return "network unreachable";
    case os::kSocketErrorConnectionReset: return "connection reset by the printer";
    default: return "socket error " + std::to_string(socketError);
  }
}

std::string ConnectionFailureText(const std::string& host, int port, printerlink::NetPortFailure failure,
                                  int socketError) {
  if (failure == printerlink::NetPortFailure::CreateSocket) {
    return "cannot create a socket for " + host + ":" + std::to_string(port) + ": " +
           SocketErrorText(socketError);
  }
  return "cannot connect to " + host + ":" + std::to_string(port) + ": " + SocketErrorText(socketError);
}

}  // namespace logoloft
