// Where a Logoloft action's messages go: by default the program's message boxes.
#include "logoloft/transfer/TransferMessages.h"

#include "platform/os/MessageBox.h"

void TransferMessages::Show(const char* text, uint32_t type) {
  os::MessageBoxA(nullptr, text, kLogoloftCaption, type);
}

void TransferMessages::ConnectFailed(const PrinterTarget&, NetPortFailure failure, int) {
  NetPort::ShowFailure(failure);
}

TransferMessages& BoxMessages() {
  static TransferMessages messages;
  return messages;
}
