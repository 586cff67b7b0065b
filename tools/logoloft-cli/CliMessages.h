// logoloft-cli's messages: the dialogs' texts and connection failures as one line each on stderr,
// prefixed "logoloft-cli: ".
#pragma once

#include <string>

#include "logoloft/transfer/TransferMessages.h"
#include "tools/cli-common/SocketErrors.h"

namespace logoloft {

class CliMessages : public TransferMessages {
 public:
  void Show(const char* text, uint32_t type) override;
  void ConnectFailed(const PrinterTarget& target, printerlink::NetPortFailure failure, int socketError) override;
};

// Prints "logoloft-cli: " and `text` as one line (line breaks inside become spaces) on stderr.
void PrintError(const std::string& text);

// The TCP failure texts the host tools share.
using cli::ConnectionFailureText;
using cli::SocketErrorText;

}  // namespace logoloft
