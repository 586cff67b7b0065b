// The start of the Pinset program before its main window: the socket layer.
#include "pinset/app/ProgramStart.h"

#include <string>

#include "link/SocketLayer.h"
#include "platform/os/MessageBox.h"

namespace pinset {

bool StartSockets() {
  std::string text;
  if (printerlink::StartSocketLayer(text)) return true;
  os::MessageBoxA(nullptr, text.c_str(), "Warning", os::kMbOk | os::kMbIconExclamation);
  return false;
}

}  // namespace pinset
