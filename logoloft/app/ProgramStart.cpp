// The start of the Logoloft program before its main window: the socket layer.
#include "logoloft/app/ProgramStart.h"

#include <string>

#include "link/SocketLayer.h"
#include "platform/os/MessageBox.h"

namespace logoloft {

bool StartSockets() {
  std::string text;
  if (printerlink::StartSocketLayer(text)) return true;
  os::MessageBoxA(nullptr, text.c_str(), "Logoloft", os::kMbOk);
  return false;
}

}  // namespace logoloft
