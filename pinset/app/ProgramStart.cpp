// The start of the Pinset program before its main window: the socket layer.
#include "pinset/app/ProgramStart.h"

#include <cstdio>

#include "platform/os/MessageBox.h"
#include "platform/os/Socket.h"

namespace pinset {

bool StartSockets() {
  int socketError = 0;
  int systemError = 0;
  if (os::SocketStartup(socketError, systemError)) return true;
  char text[64];
  std::snprintf(text, sizeof text, "Soket Create Error! : %d, %d", socketError, systemError);
  os::MessageBoxA(nullptr, text, "Warning", os::kMbOk | os::kMbIconExclamation);
  return false;
}

}  // namespace pinset
