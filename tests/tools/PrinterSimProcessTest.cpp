// The printer-sim program itself on a loopback port, spoken to over real sockets: a stream that feeds
// far past the paper leaves it small, a client stalled inside a command holds up no other, eight
// clients are served at once and a ninth is turned away, each log line is shown once, and a damaged
// state file is reported and replaced by an empty memory, with the printer still answering.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/tools/CliProcess.h"
#include "tests/tools/PrinterSimProcess.h"

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kStatusQuery = {0x10, 0x04, 0x01};  // DLE EOT 1
const uint8_t kOnlineStatus = 0x12;
// Generous bounds for answers that come within milliseconds, so a busy machine never fails them.
constexpr int kAnswerMs = 8000;

// One TCP connection to the printer on 127.0.0.1.
class LoopbackClient {
 public:
  explicit LoopbackClient(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~LoopbackClient() {
    if (fd_ >= 0) close(fd_);
  }
  LoopbackClient(const LoopbackClient&) = delete;
  LoopbackClient& operator=(const LoopbackClient&) = delete;

  bool Connected() const { return connected_; }

  bool Send(const Bytes& bytes) {
    size_t sent = 0;
    while (connected_ && sent < bytes.size()) {
      const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return connected_;
  }

  // Up to `count` bytes, waiting at most `timeoutMs` for each piece.
  Bytes Receive(size_t count, int timeoutMs) {
    Bytes received;
    pollfd readable{fd_, POLLIN, 0};
    while (connected_ && received.size() < count && poll(&readable, 1, timeoutMs) == 1) {
      uint8_t buffer[256];
      const ssize_t n = recv(fd_, buffer, std::min(sizeof buffer, count - received.size()), 0);
      if (n <= 0) break;
      received.insert(received.end(), buffer, buffer + n);
    }
    return received;
  }

  // Whether the printer has closed this connection (or sent something) by now.
  bool ClosedOrReadable() {
    pollfd readable{fd_, POLLIN, 0};
    return poll(&readable, 1, 0) != 0;
  }

  // Whether the printer closes this connection within `timeoutMs` without sending anything.
  bool ClosedWithin(int timeoutMs) {
    pollfd readable{fd_, POLLIN, 0};
    uint8_t byte;
    return poll(&readable, 1, timeoutMs) == 1 && recv(fd_, &byte, 1, 0) <= 0;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

// The peak resident size of a running process in kB (VmHWM), or -1 when it cannot be read.
long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

class PrinterSimProgram : public ScratchFolderTest {
 protected:
  PrinterSimProgram() : ScratchFolderTest("printer-sim-program") {}
};

// ESC 3 255 and ten ESC d 255 feed about 650,000 dots; the page ends at the paper length, so the
// program stays near its usual size instead of holding a page of hundreds of megabytes.
TEST_F(PrinterSimProgram, FeedsFarPastThePaperKeepItSmall) {
  const std::string state = (dir_ / "printer").string();
  PrinterSimProcess printer(state);
  ASSERT_TRUE(printer.Listening()) << printer.Output();
  LoopbackClient client(printer.Port());
  ASSERT_TRUE(client.Connected());
  Bytes stream = {0x1B, 0x33, 0xFF};
  for (int i = 0; i < 10; ++i) stream.insert(stream.end(), {0x1B, 0x64, 0xFF});
  stream.insert(stream.end(), {0x1B, 0x69});  // ESC i: cut, which ends the page
  ASSERT_EQ(stream.size(), 35u);
  ASSERT_TRUE(client.Send(stream));
  ASSERT_TRUE(client.Send(kStatusQuery));
  EXPECT_EQ(client.Receive(1, kAnswerMs), Bytes{kOnlineStatus});
  // The printout is written before the log of that pass is shown, so the page has been made, kept
  // and written as a PNG by the time this line comes.
  EXPECT_TRUE(printer.WaitForOutput("page reached the paper length", kAnswerMs)) << printer.Output();
  EXPECT_TRUE(std::filesystem::exists(dir_ / "printer" / "prints" / "print-0001.png")) << printer.Output();
  ASSERT_TRUE(printer.Running());
  const long peakKb = PeakResidentKb(printer.Pid());
  ASSERT_GT(peakKb, 0);
  EXPECT_LT(peakKb, 300 * 1024) << "peak resident size " << peakKb << " kB";
}

// A client that sent the start of a GS ( L declaring 65535 bytes and then nothing keeps its
// connection, and a second client is answered at once, long before the stalled one's idle time-out.
TEST_F(PrinterSimProgram, AStalledClientHoldsUpNoOther) {
  PrinterSimProcess printer((dir_ / "printer").string());
  ASSERT_TRUE(printer.Listening()) << printer.Output();
  LoopbackClient stalled(printer.Port());
  ASSERT_TRUE(stalled.Connected());
  ASSERT_TRUE(printer.WaitForOutput("connection 1 opened", kAnswerMs)) << printer.Output();
  ASSERT_TRUE(stalled.Send({0x1D, 0x28, 0x4C, 0xFF, 0xFF}));

  LoopbackClient second(printer.Port());
  ASSERT_TRUE(second.Connected());
  ASSERT_TRUE(second.Send(kStatusQuery));
  // Well inside the 10 s that would free the printer from the stalled command.
  EXPECT_EQ(second.Receive(1, 4000), Bytes{kOnlineStatus}) << printer.Output();
  EXPECT_FALSE(stalled.ClosedOrReadable());  // still connected, still inside its command
}

// Eight clients connected at once are all answered; a ninth is closed unanswered with a "busy" line,
// and once one of the eight has gone the next client is served again.
TEST_F(PrinterSimProgram, ServesEightConnectionsAtOnceAndTurnsANinthAway) {
  PrinterSimProcess printer((dir_ / "printer").string());
  ASSERT_TRUE(printer.Listening()) << printer.Output();
  std::vector<std::unique_ptr<LoopbackClient>> clients;
  for (int i = 1; i <= 8; ++i) {
    clients.push_back(std::make_unique<LoopbackClient>(printer.Port()));
    ASSERT_TRUE(clients.back()->Connected());
    // One at a time, so none waits in the listen queue behind the others.
    ASSERT_TRUE(printer.WaitForOutput("connection " + std::to_string(i) + " opened", kAnswerMs)) << printer.Output();
  }
  for (auto& client : clients) ASSERT_TRUE(client->Send(kStatusQuery));
  for (auto& client : clients) EXPECT_EQ(client->Receive(1, kAnswerMs), Bytes{kOnlineStatus}) << printer.Output();

  LoopbackClient ninth(printer.Port());
  ASSERT_TRUE(ninth.Connected());  // the system takes the connection; the program then closes it
  ASSERT_TRUE(ninth.Send(kStatusQuery));
  EXPECT_TRUE(printer.WaitForOutput("refused a connection: busy with 8 connections", kAnswerMs)) << printer.Output();
  EXPECT_TRUE(ninth.ClosedWithin(kAnswerMs));

  clients.erase(clients.begin());
  ASSERT_TRUE(printer.WaitForOutput("connection 1 closed", kAnswerMs)) << printer.Output();
  LoopbackClient next(printer.Port());
  ASSERT_TRUE(next.Connected());
  ASSERT_TRUE(printer.WaitForOutput("connection 9 opened", kAnswerMs)) << printer.Output();
  ASSERT_TRUE(next.Send(kStatusQuery));
  EXPECT_EQ(next.Receive(1, kAnswerMs), Bytes{kOnlineStatus}) << printer.Output();
}

// The program shows each line of the printer's log once, as it comes: a connection that closes
// does not show the lines of the earlier ones again.
TEST_F(PrinterSimProgram, ShowsEachLogLineOnce) {
  PrinterSimProcess printer((dir_ / "printer").string());
  ASSERT_TRUE(printer.Listening()) << printer.Output();
  for (int number = 1; number <= 2; ++number) {
    {
      LoopbackClient client(printer.Port());
      ASSERT_TRUE(client.Connected());
      ASSERT_TRUE(client.Send({0x1C, 0x70, static_cast<uint8_t>(number), 0x00}));  // FS p of a logo never stored
      ASSERT_TRUE(client.Send(kStatusQuery));
      EXPECT_EQ(client.Receive(1, kAnswerMs), Bytes{kOnlineStatus});
      EXPECT_TRUE(printer.WaitForOutput("FS p: no NV bit image " + std::to_string(number), kAnswerMs))
          << printer.Output();
    }
    ASSERT_TRUE(printer.WaitForOutput("connection " + std::to_string(number) + " closed", kAnswerMs))
        << printer.Output();
  }
  // What the program shows when a connection closes comes before it opens the next one.
  LoopbackClient third(printer.Port());
  ASSERT_TRUE(third.Connected());
  ASSERT_TRUE(printer.WaitForOutput("connection 3 opened", kAnswerMs)) << printer.Output();
  const std::string& output = printer.Output();
  for (const std::string line : {"FS p: no NV bit image 1", "FS p: no NV bit image 2"}) {
    size_t shown = 0;
    for (size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + 1)) ++shown;
    EXPECT_EQ(shown, 1u) << output;
  }
}

// A stored graphic of negative width damages the state file: the program says so, starts with an
// empty memory and serves as usual.
TEST_F(PrinterSimProgram, ADamagedStateFileIsReportedAndTheProgramServesOn) {
  const std::filesystem::path state = dir_ / "printer";
  std::filesystem::create_directories(state);
  std::ofstream(state / "nvstate.txt") << "p8-printer-state 1\ngraphic 4142 -9 5 1 1 -\n";
  PrinterSimProcess printer(state.string());
  ASSERT_TRUE(printer.Listening()) << printer.Output();
  const std::string report =
      "state file " + (state / "nvstate.txt").string() + " is damaged at line 2, starting empty";
  EXPECT_TRUE(printer.WaitForOutput(report, kAnswerMs)) << printer.Output();
  LoopbackClient client(printer.Port());
  ASSERT_TRUE(client.Connected());
  ASSERT_TRUE(client.Send(kStatusQuery));
  EXPECT_EQ(client.Receive(1, kAnswerMs), Bytes{kOnlineStatus}) << printer.Output();
  EXPECT_TRUE(printer.Running());
}

}  // namespace
