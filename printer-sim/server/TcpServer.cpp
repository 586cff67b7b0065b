// The printer-sim socket loop: several connections at once, each with its own stream to the
// printer. Bytes go to the engine with the time since start, replies go back when they are ready,
// and a connection is closed when the engine drops the line or a command of it stays incomplete.
#include "printer-sim/server/TcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

#include "printer-sim/engine/PrinterConnection.h"
#include "printer-sim/server/ServerSupport.h"

namespace {

constexpr int kPollMs = 100;
// Connections served at once; one more is accepted and closed at once, with a message.
constexpr size_t kMaxConnections = 8;

// Closes the socket it owns.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() { if (fd_ >= 0) close(fd_); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

bool SendAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

struct Client {
  Client(int fd, VirtualPrinter& printer, int id) : socket(fd), connection(printer, ServerNowMs()), number(id) {}
  Socket socket;
  PrinterConnection connection;
  int number;
  bool open = true;
};

// Reads what the client sent and hands it to the printer.
void ReadFrom(Client& client) {
  uint8_t buffer[4096];
  const ssize_t n = recv(client.socket.fd(), buffer, sizeof buffer, 0);
  if (n <= 0) {
    client.open = false;
    return;
  }
  client.connection.Receive(buffer, static_cast<size_t>(n), ServerNowMs());
  if (client.connection.LineDropped()) client.open = false;
}

void SendReplies(Client& client) {
  PrinterReply reply;
  while (client.connection.TakeReply(ServerNowMs(), reply)) {
    if (!SendAll(client.socket.fd(), reply.bytes)) client.open = false;
  }
}

// Time until the next reply of any client is due, capped at the poll interval.
int NextWaitMs(const std::vector<std::unique_ptr<Client>>& clients) {
  int wait = kPollMs;
  const uint32_t now = ServerNowMs();
  for (const auto& client : clients) {
    uint32_t due = 0;
    if (!client->connection.NextReplyAt(due)) continue;
    wait = due <= now ? 0 : std::min<int>(wait, static_cast<int>(std::min<uint32_t>(due - now, kPollMs)));
  }
  return wait;
}

void Accept(int listener, VirtualPrinter& printer, std::vector<std::unique_ptr<Client>>& clients, int& opened) {
  const int fd = accept(listener, nullptr, nullptr);
  if (fd < 0) return;
  if (clients.size() >= kMaxConnections) {
    Socket refused(fd);
    std::cerr << "refused a connection: busy with " << clients.size() << " connections\n";
    return;
  }
  clients.push_back(std::make_unique<Client>(fd, printer, ++opened));
  std::cerr << "connection " << opened << " opened\n";
}

}  // namespace

int OpenListener(const std::string& host, int& port, std::string& why) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
    why = "not an IPv4 address: " + host;
    return -1;
  }
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  const int yes = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    why = std::strerror(errno);
    close(fd);
    return -1;
  }
  // Port 0 asks the system for a free port: report the one it gave.
  port = ntohs(address.sin_port);
  return fd;
}

void ServeConnections(int listener, VirtualPrinter& printer, OutputFiles& files, const std::function<bool()>& stop) {
  std::vector<std::unique_ptr<Client>> clients;
  int opened = 0;
  uint64_t logShown = 0;
  ShowNewLog(printer, logShown);
  while (!stop()) {
    std::vector<pollfd> watched = {{listener, POLLIN, 0}};
    for (const auto& client : clients) watched.push_back({client->socket.fd(), POLLIN, 0});
    if (poll(watched.data(), watched.size(), NextWaitMs(clients)) < 0 && errno != EINTR) break;
    for (size_t i = 0; i < clients.size(); ++i) {
      if (watched[i + 1].revents != 0) ReadFrom(*clients[i]);
    }
    if (watched[0].revents & POLLIN) Accept(listener, printer, clients, opened);
    for (auto& client : clients) {
      SendReplies(*client);
      if (client->open && client->connection.CommandTimedOut(ServerNowMs())) {
        std::cerr << "connection " << client->number << ": a command stayed incomplete for "
                  << kIncompleteCommandTimeoutMs / 1000 << " s, closing it\n";
        client->open = false;
      }
      if (!client->open) {
        client->connection.Disconnect(ServerNowMs());
        std::cerr << "connection " << client->number << " closed\n";
      }
    }
    clients.erase(std::remove_if(clients.begin(), clients.end(), [](const auto& c) { return !c->open; }), clients.end());
    files.WriteNew(printer);
    ShowNewLog(printer, logShown);
  }
  for (auto& client : clients) client->connection.Disconnect(ServerNowMs());
  files.WriteNew(printer);
  ShowNewLog(printer, logShown);
}
