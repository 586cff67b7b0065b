// Where a Logoloft action's messages go: by default the program's message boxes.
#include "logoloft/transfer/TransferMessages.h"

#include "platform/os/MessageBox.h"

namespace logoloft {

void TransferMessages::Show(const char* text, uint32_t type) {
  os::MessageBoxA(nullptr, text, kLogoloftCaption, type);
}

void TransferMessages::ConnectFailed(const PrinterTarget&, printerlink::NetPortFailure failure, int) {
  printerlink::NetPort::ShowFailure(failure);
}

TransferMessages& BoxMessages() {
  static TransferMessages messages;
  return messages;
}

}  // namespace logoloft
