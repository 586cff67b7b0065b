// The seam's stream sockets (Winsock on Windows, BSD sockets on the host, the virtual network in tests).
#pragma once

#include <cstdint>

namespace os {

using SocketHandle = intptr_t;
constexpr SocketHandle kInvalidSocket = -1;

// Codes of SocketLastError, with the values Windows gives them.
constexpr int kSocketErrorNetworkUnreachable = 10051;
constexpr int kSocketErrorConnectionReset = 10054;
constexpr int kSocketErrorTimedOut = 10060;
constexpr int kSocketErrorRefused = 10061;
constexpr int kSocketErrorHostUnreachable = 10065;

// Starts the socket layer once per program. On failure fills the socket layer's and the system's
// last error codes.
bool SocketStartup(int& socketError, int& systemError);

// A new unconnected stream socket, or kInvalidSocket.
SocketHandle CreateStreamSocket();

// Connects to a dotted IPv4 address and port; blocks until connected or refused.
bool ConnectSocket(SocketHandle s, const char* ipAddress, int port);

// One blocking send of all `count` bytes; returns the bytes sent, or a negative value on error.
int SendSocket(SocketHandle s, const uint8_t* data, int count);

// One receive of at most `count` bytes. Waits at most `timeoutMs` for the first byte. Returns the
// bytes received, 0 when the peer closed or nothing came in time, negative on a socket error.
int ReceiveSocket(SocketHandle s, uint8_t* buffer, int count, uint32_t timeoutMs);

// Ends the sending direction of a connected socket (the peer reads the end of the stream); the
// socket can still receive. False when the socket is not connected or the line is gone.
bool ShutdownSocketSend(SocketHandle s);

// The code of the last failed socket call on this thread (WSAGetLastError), one of the
// kSocketError codes above or another code of the socket layer; 0 when none is known.
int SocketLastError();

void CloseSocket(SocketHandle s);

}  // namespace os
