// The simulated network: the seam's stream sockets routed to in-process peers on the virtual clock.
#include "platform/sim/SimNetwork.h"

#include <algorithm>
#include <cstring>

#include "platform/os/Socket.h"
#include "platform/sim/kernel/Machine.h"

namespace sim {
namespace {

NetworkState& State() { return kernel::MachineLocked().network; }

uint32_t NowLocked() { return static_cast<uint32_t>(kernel::MachineLocked().scheduler.NowLocked()); }

std::string ListenKey(const std::string& ipAddress, int port) {
  return ipAddress + ":" + std::to_string(port);
}

SimSocket* FindLocked(os::SocketHandle s) {
  auto found = State().sockets.find(s);
  return found == State().sockets.end() ? nullptr : &found->second;
}

}  // namespace

void Listen(const std::string& ipAddress, int port, PeerFactory factory) {
  kernel::MachineGuard guard;
  State().listeners[ListenKey(ipAddress, port)] = std::move(factory);
}

void StopListening(const std::string& ipAddress, int port) {
  kernel::MachineGuard guard;
  State().listeners.erase(ListenKey(ipAddress, port));
}

void FailSocketStartup(int socketError, int systemError) {
  kernel::MachineGuard guard;
  State().startupFailure = std::make_pair(socketError, systemError);
}

void FailSocketCreation(bool fail) {
  kernel::MachineGuard guard;
  State().failCreation = fail;
}

int OpenSocketCount() {
  kernel::MachineGuard guard;
  return static_cast<int>(State().sockets.size());
}

void ResetNetwork() {
  NetworkState old;
  {
    kernel::MachineGuard guard;
    std::swap(old, State());
  }
  // Peers and factories go here, outside the lock, in case their destructors reach the network.
}

}  // namespace sim

namespace os {

bool SocketStartup(int& socketError, int& systemError) {
  sim::kernel::MachineGuard guard;
  if (!sim::State().startupFailure) return true;
  socketError = sim::State().startupFailure->first;
  systemError = sim::State().startupFailure->second;
  return false;
}

SocketHandle CreateStreamSocket() {
  sim::kernel::MachineGuard guard;
  if (sim::State().failCreation) return kInvalidSocket;
  SocketHandle handle = sim::State().nextHandle++;
  sim::State().sockets[handle];
  return handle;
}

bool ConnectSocket(SocketHandle s, const char* ipAddress, int port) {
  if (ipAddress == nullptr) return false;
  sim::kernel::MachineGuard guard;
  sim::SimSocket* socket = sim::FindLocked(s);
  if (socket == nullptr || socket->peer) return false;
  auto listener = sim::State().listeners.find(sim::ListenKey(ipAddress, port));
  if (listener != sim::State().listeners.end()) socket->peer = listener->second(sim::NowLocked());
  sim::State().lastError = socket->peer ? 0 : kSocketErrorRefused;
  return socket->peer != nullptr;
}

int SendSocket(SocketHandle s, const uint8_t* data, int count) {
  sim::kernel::MachineGuard guard;
  sim::SimSocket* socket = sim::FindLocked(s);
  if (socket == nullptr || !socket->peer || socket->dropped || socket->sendShut || count < 0) return -1;
  if (count == 0) return 0;
  // The bytes are with the network stack once handed over; a peer that stopped taking them has
  // dropped the line, which the next send or receive finds.
  size_t taken = socket->peer->Receive(data, static_cast<size_t>(count), sim::NowLocked());
  if (taken < static_cast<size_t>(count)) socket->dropped = true;
  return count;
}

int ReceiveSocket(SocketHandle s, uint8_t* buffer, int count, uint32_t timeoutMs) {
  if (buffer == nullptr || count <= 0) return -1;
  sim::kernel::MachineGuard guard;
  sim::SimSocket* socket = sim::FindLocked(s);
  if (socket == nullptr || !socket->peer) return -1;
  const uint32_t nowMs = sim::NowLocked();
  if (!socket->pending && !socket->dropped) {
    sim::PeerReply reply;
    if (socket->peer->TakeReply(nowMs + timeoutMs, reply)) socket->pending = std::move(reply);
  }
  if (!socket->pending && socket->dropped) return 0;  // the peer has closed the line
  const uint32_t readyAtMs = socket->pending ? std::max(nowMs, socket->pending->readyAtMs) : nowMs + timeoutMs;
  // The wait is a blocking call on the virtual clock.
  guard.machine().scheduler.Block(guard.lock(), readyAtMs, nullptr);
  socket = sim::FindLocked(s);
  if (socket == nullptr) return -1;
  if (!socket->pending) return 0;
  std::vector<uint8_t>& bytes = socket->pending->bytes;
  size_t delivered = std::min(bytes.size(), static_cast<size_t>(count));
  std::memcpy(buffer, bytes.data(), delivered);
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(delivered));
  if (bytes.empty()) socket->pending.reset();
  return static_cast<int>(delivered);
}

// The peer is not told of the end of the stream; it learns of the socket's close as before.
bool ShutdownSocketSend(SocketHandle s) {
  sim::kernel::MachineGuard guard;
  sim::SimSocket* socket = sim::FindLocked(s);
  if (socket == nullptr || !socket->peer || socket->dropped) return false;
  socket->sendShut = true;
  return true;
}

int SocketLastError() {
  sim::kernel::MachineGuard guard;
  return sim::State().lastError;
}

void CloseSocket(SocketHandle s) {
  std::unique_ptr<sim::DevicePeer> peer;
  uint32_t nowMs = 0;
  {
    sim::kernel::MachineGuard guard;
    auto found = sim::State().sockets.find(s);
    if (found == sim::State().sockets.end()) return;
    peer = std::move(found->second.peer);
    sim::State().sockets.erase(found);
    nowMs = sim::NowLocked();
  }
  if (peer) peer->Disconnect(nowMs);
}

}  // namespace os
