// Starting the socket layer once before a command talks to a printer over TCP.
#include "tools/logoloft-cli/SocketLayer.h"

#include <cstdio>

#include "platform/os/Socket.h"
#include "tools/logoloft-cli/CliMessages.h"

namespace logoloft {

bool StartSocketLayer() {
  int socketError = 0, systemError = 0;
  if (os::SocketStartup(socketError, systemError)) return true;
  PrintError("Soket Create Error! : " + std::to_string(socketError) + ", " + std::to_string(systemError));
  return false;
}

}  // namespace logoloft
