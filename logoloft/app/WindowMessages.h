// A Logoloft window's way of telling what its transfers report: its own message boxes captioned
// "Logoloft", and the NetPort's boxes for a connection that could not be made.
#pragma once

#include "logoloft/transfer/TransferMessages.h"
#include "ui/Dialog.h"

namespace logoloft {

class WindowMessages : public TransferMessages {
 public:
  explicit WindowMessages(ui::Dialog& window) : window_(window) {}
  void Show(const char* text, uint32_t type) override;
  void ConnectFailed(const PrinterTarget& target, printerlink::NetPortFailure failure, int socketError) override;

 private:
  ui::Dialog& window_;
};

}  // namespace logoloft
