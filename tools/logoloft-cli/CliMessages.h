// logoloft-cli's messages: the dialogs' texts and connection failures as one line each on stderr,
// prefixed "logoloft-cli: ".
#pragma once

#include <string>

#include "logoloft/transfer/TransferMessages.h"

namespace logoloft {

class CliMessages : public TransferMessages {
 public:
  void Show(const char* text, uint32_t type) override;
  void ConnectFailed(const PrinterTarget& target, printerlink::NetPortFailure failure, int socketError) override;
};

// Prints "logoloft-cli: " and `text` as one line (line breaks inside become spaces) on stderr.
void PrintError(const std::string& text);

// What a socket layer code says: "connection refused", "timed out", "host unreachable", ...
std::string SocketErrorText(int socketError);

// "cannot connect to HOST:PORT: <cause>", or the socket that could not be created.
std::string ConnectionFailureText(const std::string& host, int port, printerlink::NetPortFailure failure,
                                  int socketError);

}  // namespace logoloft
