// Where a Logoloft action's messages go: the program's message boxes, or a host tool's own lines.
#pragma once

#include <cstdint>

#include "link/NetPort.h"
#include "logoloft/transfer/PrinterTarget.h"

namespace logoloft {

// The caption of every box Logoloft shows.
constexpr const char* kLogoloftCaption = "Logoloft";

class TransferMessages {
 public:
  virtual ~TransferMessages() = default;
  // One of the dialogs' fixed texts, with the message box type the dialog gives it.
  virtual void Show(const char* text, uint32_t type);
  // The TCP connection to `target` could not be made; `socketError` is the socket layer's code.
  virtual void ConnectFailed(const PrinterTarget& target, printerlink::NetPortFailure failure, int socketError);
};

// The program's own: message boxes captioned "Logoloft", and the NetPort's texts for a connection.
TransferMessages& BoxMessages();

}  // namespace logoloft
