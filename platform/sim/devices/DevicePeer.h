// The far end of a simulated connection or device: the virtual printer, or a scripted stand-in.
// Sockets, serial, parallel and USB devices all carry bytes to and from a peer through this one
// interface, on the virtual clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sim {

// Bytes a peer sends back, and the virtual time from which the program can receive them.
struct PeerReply {
  uint32_t readyAtMs = 0;
  std::vector<uint8_t> bytes;
};

class DevicePeer {
 public:
  virtual ~DevicePeer() = default;
  // Bytes sent by the program. Returns how many the peer took; fewer than `count` means the peer
  // dropped the line after that many.
  virtual size_t Receive(const uint8_t* data, size_t count, uint32_t nowMs) = 0;
  // Moves the earliest pending reply that is ready at or before `untilMs` into `out`.
  virtual bool TakeReply(uint32_t untilMs, PeerReply& out) = 0;
  // The program closed its end.
  virtual void Disconnect(uint32_t nowMs) = 0;
};

// Makes a peer for each new connection (or each opening of a device), or returns null to refuse it.
using PeerFactory = std::function<std::unique_ptr<DevicePeer>(uint32_t nowMs)>;

}  // namespace sim
