// The seam's stream sockets on the host: BSD sockets, blocking connect and send, receive bounded
// by poll().
#include "platform/os/Socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/Clock.h"

namespace os {
namespace {

// Each thread keeps the code of its own last failure, so SocketLastError reports the failure of
// the calling thread only.
thread_local int lastError = 0;

// Keeps errno as the socket layer's code of the failure; false, for the caller to return.
bool Failed() {
  // Maps the host's errno onto the socket layer's codes; ECONNRESET and EPIPE both become
  // kSocketErrorConnectionReset.
  switch (errno) {
    case ENETUNREACH: lastError = kSocketErrorNetworkUnreachable; break;
    case ECONNRESET:
    case EPIPE: lastError = kSocketErrorConnectionReset; break;
    case ETIMEDOUT: lastError = kSocketErrorTimedOut; break;
    case ECONNREFUSED: lastError = kSocketErrorRefused; break;
    case EHOSTUNREACH: lastError = kSocketErrorHostUnreachable; break;
    default: lastError = errno; break;  // the host's own code
  }
  return false;
}

}  // namespace

bool SocketStartup(int&, int&) { return true; }  // BSD sockets need no start-up

SocketHandle CreateStreamSocket() {
  // SOCK_CLOEXEC keeps the descriptor out of programs started through exec.
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  return fd < 0 ? kInvalidSocket : static_cast<SocketHandle>(fd);
}

bool ConnectSocket(SocketHandle s, const char* ipAddress, int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // A null address, a port outside 0 to 65535 or a string inet_pton cannot read as dotted IPv4
  // fails here without setting lastError.
  if (ipAddress == nullptr || port < 0 || port > 65535 ||
      ::inet_pton(AF_INET, ipAddress, &address.sin_addr) != 1) {
    return false;
  }
  address.sin_port = htons(static_cast<uint16_t>(port));
  int fd = static_cast<int>(s);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
  // Any failure other than an interrupt is final and is mapped at once.
  if (errno != EINTR) return Failed();
  // An interrupted connect goes on in the background: wait for its outcome.
  pollfd waiting{fd, POLLOUT, 0};
  // With -1, poll waits without limit until the socket is writable, which happens when the connect
  // has finished either way; interrupts only retry.
  while (::poll(&waiting, 1, -1) < 0) {
    if (errno != EINTR) return Failed();
  }
  int error = 0;
  socklen_t length = sizeof error;
  // SO_ERROR holds the outcome of the background connect; a nonzero one is put into errno so
  // Failed maps it like a direct failure.
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return Failed();
  if (error == 0) return true;
  errno = error;
  return Failed();
}

int SendSocket(SocketHandle s, const uint8_t* data, int count) {
  if (data == nullptr || count < 0) return -1;
  int sent = 0;
  // send may take only part of the data, so it loops: with count 100 and a first send of 60, the
  // next asks for the remaining 40.
  while (sent < count) {
    ssize_t n = ::send(static_cast<int>(s), data + sent, static_cast<size_t>(count - sent),
                       MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    // A send of zero bytes is taken as a failure too, so the loop cannot spin.
    if (n <= 0) {
      Failed();
      // After a partial send the bytes that went are reported, and -1 only when none did;
      // lastError is set in both cases.
      return sent > 0 ? sent : -1;
    }
    sent += static_cast<int>(n);
  }
  return sent;
}

int ReceiveSocket(SocketHandle s, uint8_t* buffer, int count, uint32_t timeoutMs) {
  if (buffer == nullptr || count <= 0) return -1;
  int fd = static_cast<int>(s);
  uint32_t startMs = GetTickCount();
  for (;;) {
    // Unsigned subtraction survives the tick counter wrapping: start 0xFFFFFFF0 and now 0x10 give
    // 32 ms elapsed.
    uint32_t elapsedMs = GetTickCount() - startMs;
    // Once the time is used up, poll runs with 0 and only looks once more.
    int leftMs = elapsedMs >= timeoutMs ? 0 : static_cast<int>(timeoutMs - elapsedMs);
    pollfd waiting{fd, POLLIN, 0};
    int ready = ::poll(&waiting, 1, leftMs);
    // An interrupt retries with the remaining time recomputed, so interrupts do not stretch the
    // whole wait.
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      Failed();
      return -1;
    }
    if (ready == 0) return 0;  // nothing came in time
    // recv returns 0 when the peer has closed, which the caller sees as the same 0 as a time-out.
    ssize_t got = ::recv(fd, buffer, static_cast<size_t>(count), 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Failed();
      return -1;
    }
    return static_cast<int>(got);
  }
}

bool ShutdownSocketSend(SocketHandle s) {
  // Failed always returns false, so a failed shutdown still yields false, with lastError set.
  return ::shutdown(static_cast<int>(s), SHUT_WR) == 0 || Failed();
}

int SocketLastError() { return lastError; }

void CloseSocket(SocketHandle s) {
  // An invalid handle is ignored rather than passed to close.
  if (s != kInvalidSocket) ::close(static_cast<int>(s));
}

}  // namespace os
