// The simulated network's listeners, sockets and injected failures.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/os/Socket.h"
#include "platform/sim/devices/DevicePeer.h"

namespace sim {

struct SimSocket {
  std::unique_ptr<DevicePeer> peer;  // null until connected
  bool dropped = false;              // the peer took fewer bytes than sent: the line is dead
  bool sendShut = false;             // ShutdownSocketSend: no more sends
  std::optional<PeerReply> pending;  // taken from the peer, not yet (fully) received
};

struct NetworkState {
  std::map<std::string, PeerFactory> listeners;  // keyed by "ip:port"
  std::map<os::SocketHandle, SimSocket> sockets;
  os::SocketHandle nextHandle = 1;
  std::optional<std::pair<int, int>> startupFailure;
  bool failCreation = false;
  int lastError = 0;  // of the last failed connect: every one is refused here
};

}  // namespace sim
