// What the host tools say about a TCP connection to a printer that failed.
#include "tools/cli-common/SocketErrors.h"

#include "platform/os/Socket.h"

namespace cli {

// Each of the five known codes gets a short phrase. Any other code is shown as "socket error "
// followed by its decimal value.
std::string SocketErrorText(int socketError) {
  switch (socketError) {
    case os::kSocketErrorRefused: return "connection refused (is the printer listening on that port?)";
    case os::kSocketErrorTimedOut: return "timed out";
    case os::kSocketErrorHostUnreachable: return "host unreachable";
    case os::kSocketErrorNetworkUnreachable: return "network unreachable";
    case os::kSocketErrorConnectionReset: return "connection reset by the printer";
    default: return "socket error " + std::to_string(socketError);
  }
}

std::string ConnectionFailureText(const std::string& host, int port, printerlink::NetPortFailure failure,
                                  int socketError) {
  // Only a CreateSocket failure uses the "cannot create a socket" wording. Every other failure
  // kind reads as "cannot connect to HOST:PORT", with the cause taken from socketError.
  if (failure == printerlink::NetPortFailure::CreateSocket) {
    return "cannot create a socket for " + host + ":" + std::to_string(port) + ": " +
           SocketErrorText(socketError);
  }
  return "cannot connect to " + host + ":" + std::to_string(port) + ": " + SocketErrorText(socketError);
}

}  // namespace cli
