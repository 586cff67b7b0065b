// Starting the socket layer once per program.
#include "link/SocketLayer.h"

#include "platform/os/Socket.h"

namespace printerlink {

bool StartSocketLayer(std::string& failureText) {
  int socketError = 0;
  int systemError = 0;
  if (os::SocketStartup(socketError, systemError)) return true;
  failureText = "Soket Create Error! : " + std::to_string(socketError) + ", " + std::to_string(systemError);
  return false;
}

}  // namespace printerlink
