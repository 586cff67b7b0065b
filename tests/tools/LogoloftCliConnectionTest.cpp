// logoloft-cli against loopback peers of its own: a connection that fails names the address and the
// cause, and send counts as done only when the printer side closed the line after taking the bytes.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/CliProcess.h"

namespace fs = std::filesystem;

namespace {

// A listening loopback socket on a port the system picks; it accepts one connection when asked.
class LoopbackPeer {
 public:
  LoopbackPeer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ok_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 1) == 0 &&
          getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackPeer() { Close(); }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  bool Ok() const { return ok_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

  // Serves one connection within 10 s: waits for `expected` bytes to be there, then reads them all
  // and the end of the stream before closing (a printer that took everything), or drops the line
  // with the bytes unread (a reset).
  std::thread ServeOne(size_t expected, bool takeEverything) {
    return std::thread([this, expected, takeEverything] {
      pollfd listening{fd_, POLLIN, 0};
      if (poll(&listening, 1, 10000) != 1) return;
      const int client = accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      std::string buffer(expected + 1, '\0');
      pollfd waiting{client, POLLIN, 0};
      while (poll(&waiting, 1, 10000) == 1 &&
             recv(client, &buffer[0], buffer.size(), MSG_PEEK) < static_cast<ssize_t>(expected)) {
        usleep(1000);  // the peer's own wait for the bytes to arrive, bounded by the poll above
      }
      if (takeEverything) {
        while (poll(&waiting, 1, 10000) == 1 && recv(client, &buffer[0], buffer.size(), 0) > 0) {
        }
      } else {
        const linger reset{1, 0};
        setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
      }
      close(client);
    });
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  bool ok_ = false;
};

class LogoloftCliConnection : public ScratchFolderTest {
 protected:
  LogoloftCliConnection() : ScratchFolderTest("logoloft-cli-connection") {}
};

TEST_F(LogoloftCliConnection, AFailedConnectionNamesTheAddressAndTheCause) {
  LoopbackPeer closed;
  ASSERT_TRUE(closed.Ok());
  const std::string address = closed.Address();
  closed.Close();  // nobody listens there now
  const fs::path prn = dir_ / "logo.prn";
  std::ofstream(prn) << "bytes";
  for (const std::string& arguments :
       {"print --select 1 --to " + address, "send " + prn.string() + " --to " + address,
        // without --catalogue the shipped NV.inf is found, so the download gets as far as connecting
        "download --model P-8 --to " + address + " " + kSamples + "one-colour.bmp"}) {
    SCOPED_TRACE(arguments);
    CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "logoloft-cli: cannot connect to " + address +
                              ": connection refused (is the printer listening on that port?)\n");
  }
}

// The other causes a connection fails for, each arranged so that no packet leaves this machine: the
// kernel refuses a TCP connection to the broadcast address outright, and the others run in a network
// of the command's own: a route of type "unreachable", and a route into its loopback device where
// the connection is never answered (one SYN retry: the kernel gives up after 3 s).
TEST_F(LogoloftCliConnection, UnreachableAndSilentAddressesNameTheCause) {
  struct Case {
    std::string setup;  // empty: no network of its own
    std::string address;
    std::string cause;
  };
  const std::vector<Case> cases = {
      {"", "255.255.255.255:9100", "network unreachable"},
      // The cases that need root come last, so a machine without it still checks the first.
      {"ip route add unreachable 203.0.113.0/24", "203.0.113.1:9100", "host unreachable"},
      {"ip link set lo up && ip route add 203.0.113.0/24 dev lo && sysctl -qw net.ipv4.tcp_syn_retries=1",
       "203.0.113.1:9100", "timed out"},
  };
  const bool alone = PrivateNamespacesWork();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    const std::string arguments = "print --select 1 --to " + c.address;
    if (!c.setup.empty() && !alone) GTEST_SKIP() << "a network of the command's own needs root and unshare";
    CliRun run = c.setup.empty() ? RunCli(arguments) : RunCliAlone("-n", c.setup, arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "logoloft-cli: cannot connect to " + c.address + ": " + c.cause + "\n");
  }
}

TEST_F(LogoloftCliConnection, SendIsDoneOnlyWhenThePrinterSideTookTheBytes) {
  const fs::path prn = dir_ / "logo.prn";
  const std::string bytes(3000, 'x');
  std::ofstream(prn, std::ios::binary) << bytes;
  const struct {
    bool takeEverything;
    int status;
    std::string message;
  } cases[] = {
      {true, 0, "sent 3000 bytes of " + prn.string() + " to "},
      {false, 1, "logoloft-cli: sending " + prn.string() + " to "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.takeEverything);
    LoopbackPeer printer;
    ASSERT_TRUE(printer.Ok());
    std::thread serving = printer.ServeOne(bytes.size(), c.takeEverything);
    CliRun run = RunCli("send " + prn.string() + " --to " + printer.Address());
    serving.join();
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_EQ(run.output.rfind(c.message, 0), 0u) << run.output;
  }
}

}  // namespace
