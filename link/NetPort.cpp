// The TCP connection to a printer's raw printing port.
#include "link/NetPort.h"

#include <algorithm>
#include <climits>

#include "link/LinkVariant.h"
#include "platform/os/Clock.h"
#include "platform/os/MessageBox.h"

namespace printerlink {

namespace {

constexpr uint32_t kLinkWritePiece = 4096;
constexpr uint32_t kLinkWritePauseMs = 500;

// Logoloft shows the connection's failures in its application box; Pinset in an owner-less
// "Error" box with the error icon.
void ShowConnectionError(const char* text) {
  if (BuiltLinkVariant() == LinkVariant::LogoloftVariant) {
    os::MessageBoxA(nullptr, text, "Logoloft", os::kMbOk);
  } else {
    os::MessageBoxA(nullptr, text, "Error", os::kMbOk | os::kMbIconError);
  }
}

}  // namespace

// Only stores the address and port. No socket exists until Open or Connect.
NetPort::NetPort(const std::string& ipAddress, int tcpPort) { SetUp(ipAddress, tcpPort); }

NetPort::~NetPort() { Close(); }

bool NetPort::SetUp(const std::string& ipAddress, int tcpPort) {
  ipAddress_ = ipAddress;
  tcpPort_ = tcpPort;
  return true;
}

bool NetPort::Open() {
  const NetPortFailure failure = Connect();
  ShowFailure(failure);
  return failure == NetPortFailure::None;
}

NetPortFailure NetPort::Connect() {
  // Closing first means a repeated Connect does not keep the earlier socket. Clearing failureCode_
  // means a success leaves it at 0.
  Close();
  failureCode_ = 0;
  socket_ = os::CreateStreamSocket();
  if (socket_ == os::kInvalidSocket) {
    failureCode_ = os::SocketLastError();
    return NetPortFailure::CreateSocket;
  }
  if (!os::ConnectSocket(socket_, ipAddress_.c_str(), tcpPort_)) {
    failureCode_ = os::SocketLastError();
    // The unconnected socket is closed here, so IsOpen is false after any failed step.
    Close();
    return NetPortFailure::Connect;
  }
  return NetPortFailure::None;
}

void NetPort::ShowFailure(NetPortFailure failure) {
  switch (failure) {
    case NetPortFailure::CreateSocket:
      ShowConnectionError("Error : Failed to Create socket!");
      break;
    case NetPortFailure::Connect:
      ShowConnectionError(
          "Error : Failed to connected \r\nPlease, check IP port configuration in printer control "
          "pannel \"PORT\"");
      break;
    case NetPortFailure::None:
      break;
  }
}

uint32_t NetPort::SendPieces(const uint8_t* data, uint32_t count, uint32_t pieceSize,
                             uint32_t pauseMs) {
  // A pieceSize of 0 sends everything in the final send. For example, 10000 bytes in 4096-byte
  // pieces go as 4096, a pause, 4096, a pause, then 1808. A short send advances `sent` by only
  // what went out, so the next piece starts right after it.
  const uint32_t piece = pieceSize == 0 ? count : std::min<uint32_t>(pieceSize, INT_MAX);
  uint32_t sent = 0;
  while (count - sent > piece) {
    const int result = os::SendSocket(socket_, data + sent, static_cast<int>(piece));
    // A result below 1 (0 or a socket error) stops at once and returns the bytes sent before it.
    if (result < 1) {
      return sent;
    }
    sent += static_cast<uint32_t>(result);
    os::Sleep(pauseMs);
  }
  const int result = os::SendSocket(socket_, data + sent, static_cast<int>(count - sent));
  if (result >= 1) {
    sent += static_cast<uint32_t>(result);
  }
  return sent;
}

int NetPort::Write(const uint8_t* data, uint32_t count) {
  if (!IsOpen() || data == nullptr || count == 0) {
    return 0;
  }
  // Counts above INT_MAX are cut so the total fits the int result.
  return static_cast<int>(SendPieces(data, std::min<uint32_t>(count, INT_MAX), kLinkWritePiece,
                                     kLinkWritePauseMs));
}

bool NetPort::SendInPieces(const uint8_t* data, uint32_t count, uint32_t pieceSize,
                           uint32_t pauseMs) {
  if (!IsOpen() || data == nullptr || count == 0) {
    return false;
  }
  // False unless every byte went out. A short final send or any failed piece makes the total
  // differ from count.
  return SendPieces(data, count, pieceSize, pauseMs) == count;
}

int NetPort::Read(uint8_t* buffer, uint32_t count, uint32_t timeoutMs) {
  if (!IsOpen() || buffer == nullptr || count == 0) {
    return 0;
  }
  return os::ReceiveSocket(socket_, buffer, static_cast<int>(std::min<uint32_t>(count, INT_MAX)),
                           timeoutMs);
}

bool NetPort::EndSending(uint32_t timeoutMs) {
  if (!IsOpen()) return false;
  // Shutting down only the send side tells the printer no more data follows, while its bytes and
  // its close can still arrive.
  if (!os::ShutdownSocketSend(socket_)) {
    failureCode_ = os::SocketLastError();
    return false;
  }
  // A receive that returns 0 before its time is up saw the printer close the line.
  const uint32_t startMs = os::GetTickCount();
  uint8_t discarded[256];
  for (;;) {
    // Unsigned tick subtraction still measures correctly if the tick counter wraps during the
    // wait.
    const uint32_t elapsedMs = os::GetTickCount() - startMs;
    if (elapsedMs >= timeoutMs) break;
    // Each receive waits only for the time left. For example, with 5000 ms and 1200 elapsed, it
    // waits at most 3800 ms.
    const int got = os::ReceiveSocket(socket_, discarded, sizeof discarded, timeoutMs - elapsedMs);
    if (got < 0) {
      failureCode_ = os::SocketLastError();
      return false;
    }
    // A timed-out receive also returns 0, so the tick is read again. A 0 at or past the deadline
    // loops back and ends as a timeout.
    if (got == 0 && os::GetTickCount() - startMs < timeoutMs) return true;
  }
  // Reached only once the deadline has passed. A timeoutMs of 0 comes straight here without
  // reading.
  failureCode_ = os::kSocketErrorTimedOut;
  return false;
}

void NetPort::Close() {
  if (socket_ != os::kInvalidSocket) {
    // Resetting the handle makes IsOpen false, so a repeated Close does nothing.
    os::CloseSocket(socket_);
    socket_ = os::kInvalidSocket;
  }
}

}  // namespace printerlink
