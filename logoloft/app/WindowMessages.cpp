// A Logoloft window's message boxes for what its transfers report.
#include "logoloft/app/WindowMessages.h"

namespace logoloft {

void WindowMessages::Show(const char* text, uint32_t type) { window_.MessageBox(text, kLogoloftCaption, type); }

void WindowMessages::ConnectFailed(const PrinterTarget&, printerlink::NetPortFailure failure, int) {
  printerlink::NetPort::ShowFailure(failure);
}

}  // namespace logoloft
