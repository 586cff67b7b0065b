// The simulated network: the seam's stream sockets routed to in-process peers on the virtual clock.
#include "platform/sim/SimNetwork.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "platform/os/Socket.h"
#include "platform/sim/SimClock.h"

namespace sim {
namespace {

// The state of one created socket, kept in the network's map under its handle.
struct SimSocket {
  std::unique_ptr<StreamPeer> peer;  // null until connected
  bool dropped = false;              // the peer took fewer bytes than sent: the line is dead
  bool sendShut = false;             // ShutdownSocketSend: no more sends
  std::optional<PeerReply> pending;  // taken from the peer, not yet (fully) received
};

struct Network {
  std::mutex mutex;
  // The key is the address and port joined by a colon.
  std::map<std::string, PeerFactory> listeners;  // keyed by ListenKey
  std::map<os::SocketHandle, SimSocket> sockets;
  // Handles start at 1 and only grow until ResetNetwork.
  os::SocketHandle nextHandle = 1;
  std::optional<std::pair<int, int>> startupFailure;
  bool failCreation = false;
  int lastError = 0;  // of the last failed connect: every one is refused here
};

// The network is built on first use and lives for the rest of the program.
Network& State() {
  static Network network;
  return network;
}

std::string ListenKey(const std::string& ipAddress, int port) {
  return ipAddress + ":" + std::to_string(port);
}

// The caller must hold the mutex; the pointer is good only while the lock is held and the entry is
// not erased.
SimSocket* FindLocked(os::SocketHandle s) {
  auto found = State().sockets.find(s);
  return found == State().sockets.end() ? nullptr : &found->second;
}

}  // namespace

void Listen(const std::string& ipAddress, int port, PeerFactory factory) {
  std::lock_guard<std::mutex> lock(State().mutex);
  // A second Listen on the same address and port replaces the factory; connections made earlier
  // keep their peers.
  State().listeners[ListenKey(ipAddress, port)] = std::move(factory);
}

void StopListening(const std::string& ipAddress, int port) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().listeners.erase(ListenKey(ipAddress, port));
}

void FailSocketStartup(int socketError, int systemError) {
  std::lock_guard<std::mutex> lock(State().mutex);
  // Stays in force until ResetNetwork, so each later SocketStartup fails.
  State().startupFailure = std::make_pair(socketError, systemError);
}

void FailSocketCreation(bool fail) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().failCreation = fail;
}

int OpenSocketCount() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return static_cast<int>(State().sockets.size());
}

void ResetNetwork() {
  Network& network = State();
  std::map<os::SocketHandle, SimSocket> sockets;
  std::map<std::string, PeerFactory> listeners;
  {
    std::lock_guard<std::mutex> lock(network.mutex);
    sockets.swap(network.sockets);
    listeners.swap(network.listeners);
    network.nextHandle = 1;
    network.startupFailure.reset();
    network.failCreation = false;
  }
  // Peers and factories go here, outside the lock, in case their destructors reach the network.
}

}  // namespace sim

namespace os {

bool SocketStartup(int& socketError, int& systemError) {
  std::lock_guard<std::mutex> lock(sim::State().mutex);
  // Without an injected failure, startup succeeds and leaves the out parameters untouched.
  if (!sim::State().startupFailure) return true;
  socketError = sim::State().startupFailure->first;
  systemError = sim::State().startupFailure->second;
  return false;
}

SocketHandle CreateStreamSocket() {
  std::lock_guard<std::mutex> lock(sim::State().mutex);
  if (sim::State().failCreation) return kInvalidSocket;
  SocketHandle handle = sim::State().nextHandle++;
  // operator[] inserts an empty socket with no peer, so sends and receives fail until it connects.
  sim::State().sockets[handle];
  return handle;
}

bool ConnectSocket(SocketHandle s, const char* ipAddress, int port) {
  if (ipAddress == nullptr) return false;
  uint32_t nowMs = sim::NowMs();
  std::lock_guard<std::mutex> lock(sim::State().mutex);
  sim::SimSocket* socket = sim::FindLocked(s);
  // An unknown socket, or one already connected, fails without changing lastError.
  if (socket == nullptr || socket->peer) return false;
  auto listener = sim::State().listeners.find(sim::ListenKey(ipAddress, port));
  // The factory gets the connect time; a factory that returns null counts as refused.
  if (listener != sim::State().listeners.end()) socket->peer = listener->second(nowMs);
  sim::State().lastError = socket->peer ? 0 : kSocketErrorRefused;
  return socket->peer != nullptr;
}

int SendSocket(SocketHandle s, const uint8_t* data, int count) {
  uint32_t nowMs = sim::NowMs();
  std::lock_guard<std::mutex> lock(sim::State().mutex);
  sim::SimSocket* socket = sim::FindLocked(s);
  if (socket == nullptr || !socket->peer || socket->dropped || socket->sendShut || count < 0) return -1;
  if (count == 0) return 0;
  size_t taken = socket->peer->Receive(data, static_cast<size_t>(count), nowMs);
  // When the peer takes fewer bytes, the line is marked dead, but this send still reports what was
  // taken: for count 10 and 4 taken it returns 4, and the next send returns -1.
  if (taken >= static_cast<size_t>(count)) return count;
  socket->dropped = true;
  return taken > 0 ? static_cast<int>(taken) : -1;
}

int ReceiveSocket(SocketHandle s, uint8_t* buffer, int count, uint32_t timeoutMs) {
  if (buffer == nullptr || count <= 0) return -1;
  uint32_t nowMs = sim::NowMs();
  uint32_t readyAtMs = 0;
  {
    std::lock_guard<std::mutex> lock(sim::State().mutex);
    sim::SimSocket* socket = sim::FindLocked(s);
    if (socket == nullptr || !socket->peer) return -1;
    if (!socket->pending && !socket->dropped) {
      sim::PeerReply reply;
      // The peer is asked for a reply only when none is left over and the line is alive, with the
      // end of this wait (nowMs + timeoutMs) as the limit.
      if (socket->peer->TakeReply(nowMs + timeoutMs, reply)) socket->pending = std::move(reply);
    }
    if (!socket->pending) {
      if (socket->dropped) return 0;  // the peer has closed the line
      // Without a reply, the call waits out the whole time-out and then returns 0.
      readyAtMs = nowMs + timeoutMs;
    } else {
      // A reply due earlier than now needs no wait; at now 100 with readyAtMs 250, the wait lasts
      // until 250.
      readyAtMs = std::max(nowMs, socket->pending->readyAtMs);
    }
  }
  // The lock is released before the wait, so other simulated threads can use the network
  // meanwhile.
  sim::WaitUntil(readyAtMs);  // the wait is a blocking call on the virtual clock
  std::lock_guard<std::mutex> lock(sim::State().mutex);
  // The socket is looked up again, since it may have been closed during the wait.
  sim::SimSocket* socket = sim::FindLocked(s);
  if (socket == nullptr) return -1;
  if (!socket->pending) return 0;
  std::vector<uint8_t>& bytes = socket->pending->bytes;
  size_t delivered = std::min(bytes.size(), static_cast<size_t>(count));
  std::memcpy(buffer, bytes.data(), delivered);
  // What the buffer cannot hold stays pending: a 10-byte reply read with count 4 leaves 6 bytes,
  // and the next receive returns them at once, since their readyAtMs has passed.
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(delivered));
  if (bytes.empty()) socket->pending.reset();
  return static_cast<int>(delivered);
}

// The peer is not told of the end of the stream; it learns of the socket's close as before.
bool ShutdownSocketSend(SocketHandle s) {
  std::lock_guard<std::mutex> lock(sim::State().mutex);
  sim::SimSocket* socket = sim::FindLocked(s);
  // A socket that is unknown, unconnected or dropped cannot shut down.
  if (socket == nullptr || !socket->peer || socket->dropped) return false;
  socket->sendShut = true;
  return true;
}

int SocketLastError() {
  std::lock_guard<std::mutex> lock(sim::State().mutex);
  return sim::State().lastError;
}

void CloseSocket(SocketHandle s) {
  uint32_t nowMs = sim::NowMs();
  std::unique_ptr<sim::StreamPeer> peer;
  {
    std::lock_guard<std::mutex> lock(sim::State().mutex);
    auto found = sim::State().sockets.find(s);
    if (found == sim::State().sockets.end()) return;
    // The peer is moved out and the entry erased under the lock; Disconnect runs after the lock is
    // released, with the time read before it.
    peer = std::move(found->second.peer);
    sim::State().sockets.erase(found);
  }
  // A socket that never connected has no peer to tell.
  if (peer) peer->Disconnect(nowMs);
}

}  // namespace os
