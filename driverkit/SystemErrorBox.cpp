// Reporting a failing system call in a message box.
#include "driverkit/SystemErrorBox.h"

#include <cstdio>

#include "platform/os/LastError.h"
#include "platform/os/MessageBox.h"

namespace driverkit {

std::string SystemErrorText(const char* format, uint32_t code) {
  char filled[256];
  std::snprintf(filled, sizeof(filled), format, static_cast<int>(code));
  return filled + os::FormatSystemMessage(code);
}

void ShowSystemError(const char* format, uint32_t code, const char* caption) {
  os::MessageBoxA(nullptr, SystemErrorText(format, code).c_str(), caption, os::kMbOk | os::kMbIconExclamation);
}

}  // namespace driverkit
