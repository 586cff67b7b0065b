// What a Logoloft action has to tell the user: the dialogs' fixed texts with the box type each is
// given, and a TCP connection that could not be made. The action only reports them; the window
// that runs it shows them (its message boxes), a host tool prints them.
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
  virtual void Show(const char* text, uint32_t type) = 0;
  // The TCP connection to `target` could not be made; `socketError` is the socket layer's code.
  virtual void ConnectFailed(const PrinterTarget& target, printerlink::NetPortFailure failure, int socketError) = 0;
};

}  // namespace logoloft
