// The host implementation's sockets over the loopback interface.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/os/Socket.h"

namespace {

// A listening loopback socket on a port the system picks.
class Listener {
 public:
  // Binding port 0 on the loopback lets the system pick a free port, and getsockname writes that
  // port back into address. ok_ holds only when bind, listen and getsockname all succeed. If bind
  // fails, port_ stays 0.
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
          ::listen(fd_, 1) == 0 &&
          ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { Close(); }
  // Setting fd_ to -1 keeps a later Close or the destructor from closing it twice.
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  bool Ok() const { return ok_; }
  int Port() const { return port_; }
  // Blocks until a connection is queued. With a backlog of 1, it takes the one connect made before
  // it.
  int Accept() const { return ::accept(fd_, nullptr, nullptr); }

 private:
  int fd_ = -1;
  int port_ = 0;
  bool ok_ = false;
};

TEST(PosixSocketTest, SendsAndReceivesOverTheLoopback) {
  int socketError = 0;
  int systemError = 0;
  // Comes before any socket is created. The two outputs receive error codes when startup fails.
  ASSERT_TRUE(os::SocketStartup(socketError, systemError));
  Listener printer;
  ASSERT_TRUE(printer.Ok());
  os::SocketHandle s = os::CreateStreamSocket();
  ASSERT_NE(s, os::kInvalidSocket);
  ASSERT_TRUE(os::ConnectSocket(s, "127.0.0.1", printer.Port()));
  int peer = printer.Accept();
  ASSERT_GE(peer, 0);

  uint8_t buffer[16] = {};
  // With a wait of 0 and nothing sent, the result is 0, the same value a closed peer gives below.
  EXPECT_EQ(os::ReceiveSocket(s, buffer, sizeof buffer, 0), 0);  // nothing sent yet

  const uint8_t command[] = {0x1d, 0x49, 0x01};
  EXPECT_EQ(os::SendSocket(s, command, 3), 3);
  uint8_t received[3] = {};
  // MSG_WAITALL holds recv until all three bytes have come.
  EXPECT_EQ(::recv(peer, received, 3, MSG_WAITALL), 3);
  EXPECT_EQ(std::string(received, received + 3), std::string(command, command + 3));

  ASSERT_EQ(::send(peer, "ID12", 4, 0), 4);
  // Two reads of two bytes take the four sent. What the first read leaves stays queued for the
  // second.
  EXPECT_EQ(os::ReceiveSocket(s, buffer, 2, 1000), 2);
  EXPECT_EQ(os::ReceiveSocket(s, buffer + 2, 2, 1000), 2);
  EXPECT_EQ(std::string(buffer, buffer + 4), "ID12");

  ::close(peer);
  EXPECT_EQ(os::ReceiveSocket(s, buffer, sizeof buffer, 1000), 0);  // the peer closed
  os::CloseSocket(s);
}

TEST(PosixSocketTest, ConnectFailsWhenNobodyListensOrTheAddressIsBad) {
  Listener closed;
  ASSERT_TRUE(closed.Ok());
  int port = closed.Port();
  // Closing the listener leaves a port where nothing listens, so a connect there is refused.
  closed.Close();
  const struct {
    const char* address;
    int port;
  } cases[] = {{"127.0.0.1", port}, {"127.0.0.300", 9100}, {"printer", 9100}, {"127.0.0.1", 70000}};
  for (const auto& c : cases) {
    os::SocketHandle s = os::CreateStreamSocket();
    EXPECT_FALSE(os::ConnectSocket(s, c.address, c.port)) << c.address << ":" << c.port;
    os::CloseSocket(s);
  }
  os::SocketHandle s = os::CreateStreamSocket();
  ASSERT_FALSE(os::ConnectSocket(s, "127.0.0.1", port));
  // The refusal is reported through SocketLastError.
  EXPECT_EQ(os::SocketLastError(), os::kSocketErrorRefused);
  os::CloseSocket(s);
}

TEST(PosixSocketTest, ShuttingTheSendingSideEndsThePeersStreamAndKeepsReceiving) {
  Listener printer;
  ASSERT_TRUE(printer.Ok());
  os::SocketHandle s = os::CreateStreamSocket();
  ASSERT_TRUE(os::ConnectSocket(s, "127.0.0.1", printer.Port()));
  int peer = printer.Accept();
  ASSERT_GE(peer, 0);
  ASSERT_EQ(os::SendSocket(s, reinterpret_cast<const uint8_t*>("ab"), 2), 2);
  ASSERT_TRUE(os::ShutdownSocketSend(s));
  char received[4] = {};
  // The shutdown ends the stream after the two bytes, so MSG_WAITALL returns 2 instead of waiting
  // for four.
  EXPECT_EQ(::recv(peer, received, sizeof received, MSG_WAITALL), 2);  // then the end of the stream
  // Sending after the sending side is shut gives a negative result.
  EXPECT_LT(os::SendSocket(s, reinterpret_cast<const uint8_t*>("c"), 1), 0);
  ASSERT_EQ(::send(peer, "ok", 2, 0), 2);
  uint8_t reply[2] = {};
  EXPECT_EQ(os::ReceiveSocket(s, reply, 2, 1000), 2);
  // The peer closing cleanly ends what the socket receives.
  ::close(peer);
  EXPECT_EQ(os::ReceiveSocket(s, reply, 2, 1000), 0);
  os::CloseSocket(s);
}

}  // namespace
