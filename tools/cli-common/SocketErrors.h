// What the host tools say about a TCP connection to a printer that failed.
#pragma once

#include <string>

#include "link/NetPort.h"

namespace cli {

// What a socket layer code says: "connection refused", "timed out", "host unreachable", ...
std::string SocketErrorText(int socketError);

// "cannot connect to HOST:PORT: <cause>", or the socket that could not be created.
std::string ConnectionFailureText(const std::string& host, int port, printerlink::NetPortFailure failure,
                                  int socketError);

}  // namespace cli
