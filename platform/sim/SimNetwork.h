// The simulated network: sockets of the program under test reach in-process peers (the virtual
// printer) on the virtual clock.
//
// A line the peer drops behaves as on a real socket: the send that the peer stops taking still
// returns once its bytes are with the network stack; the failure shows on the next send (an error)
// and on receives (the peer has closed: 0).
#pragma once

#include <string>

#include "platform/sim/devices/DevicePeer.h"

namespace sim {

// Routes connections to `ipAddress`:`port` to peers made by `factory`. Connections to addresses
// nobody listens on are refused.
void Listen(const std::string& ipAddress, int port, PeerFactory factory);
void StopListening(const std::string& ipAddress, int port);

// Makes os::SocketStartup fail with these last error codes (the socket layer's, the system's).
void FailSocketStartup(int socketError, int systemError);
// Makes os::CreateStreamSocket fail while `fail` holds.
void FailSocketCreation(bool fail);
// Sockets created and not yet closed.
int OpenSocketCount();
// Drops every socket, peer and listener and every injected failure.
void ResetNetwork();

}  // namespace sim
