// Starting the socket layer once before a command talks to a printer over TCP.
#include "tools/logoloft-cli/SocketLayer.h"

#include <string>

#include "link/SocketLayer.h"
#include "tools/logoloft-cli/CliMessages.h"

namespace logoloft {

bool StartSocketLayer() {
  std::string why;
  if (printerlink::StartSocketLayer(why)) return true;
  PrintError(why);
  return false;
}

}  // namespace logoloft
