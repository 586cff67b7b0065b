// logoloft-cli on serial and parallel devices: a download into printer-sim over a pseudo-terminal
// pair with the serial pacing and a print over the same line, a parallel target that is a file
// holding exactly the bytes prn writes, a send the device stops taking part-way, and one-line
// errors for targets that cannot be opened.
// These run in real time: the download waits as the upload dialog does (a few seconds).
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/tools/CliProcess.h"
#include "tests/tools/PrinterSimProcess.h"

namespace {

// Two pseudo-terminals joined back to back by socat, at `a` and `b`.
class PtyPair {
 public:
  PtyPair(const std::string& a, const std::string& b) {
    pid_ = fork();
    if (pid_ == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
      const std::string left = "pty,raw,echo=0,link=" + a;
      const std::string right = "pty,raw,echo=0,link=" + b;
      execlp("socat", "socat", left.c_str(), right.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 100 && !(Exists(a) && Exists(b)); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ready_ = Exists(a) && Exists(b);
  }
  ~PtyPair() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Ready() const { return ready_; }

 private:
  static bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
  pid_t pid_ = -1;
  bool ready_ = false;
};

// One receive of the printer's transcript: when it came (ms since the printer started) and how
// many bytes.
struct Received {
  uint32_t atMs;
  size_t bytes;
};

std::vector<Received> ReadTranscript(const std::string& path) {
  std::vector<Received> received;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    Received r{0, 0};
    words >> r.atMs;
    std::string hex;
    while (words >> hex) ++r.bytes;
    received.push_back(r);
  }
  return received;
}

// Receives less than `gapMs` apart joined: what one write of the program brought.
std::vector<Received> Bursts(const std::vector<Received>& received, uint32_t gapMs) {
  std::vector<Received> bursts;
  for (const Received& r : received) {
    if (!bursts.empty() && r.atMs - bursts.back().atMs < gapMs) {
      bursts.back().bytes += r.bytes;
    } else {
      bursts.push_back(r);
    }
  }
  return bursts;
}

size_t TotalBytes(const std::vector<Received>& received) {
  size_t total = 0;
  for (const Received& r : received) total += r.bytes;
  return total;
}

// Waits (10 s at most) until the printer's transcript holds more than `bytes` bytes: what the tool
// sent has reached the printer, however busy the machine is.
bool WaitForTranscriptBeyond(const std::string& path, size_t bytes) {
  for (int i = 0; i < 100; ++i) {
    if (TotalBytes(ReadTranscript(path)) > bytes) return true;
    usleep(100000);
  }
  return false;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// While it lives, files the programs it starts write stop growing at `bytes`: a write past that
// fails (SIGXFSZ ignored, so as an error and not the end of the program), as a printer that stops
// taking bytes would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    set_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    signalBefore_ = signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, signalBefore_);
  }
  bool Set() const { return set_; }

 private:
  rlimit before_{};
  bool set_ = false;
  sighandler_t signalBefore_ = SIG_DFL;
};

class LogoloftCliDevice : public ScratchFolderTest {
 protected:
  LogoloftCliDevice() : ScratchFolderTest("logoloft-cli-device") {}
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
};

TEST_F(LogoloftCliDevice, ADownloadOverASerialLineIsPacedAndThePrinterKeepsTheLogo) {
  if (RunProgram("command -v", "socat").status != 0) GTEST_SKIP() << "socat is not installed";
  PtyPair line(Path("printer-end"), Path("till-end"));
  ASSERT_TRUE(line.Ready());
  auto printer = std::make_unique<PrinterSimProcess>(Path("state"), Path("printer-end"));
  ASSERT_TRUE(printer->Listening());

  const CliRun download = RunCli("download --model P-8 --to serial:" + Path("till-end") + " " + kSamples +
                                 "one-colour.bmp");
  ASSERT_EQ(download.status, 0) << download.output;
  EXPECT_NE(download.output.find("Download Completed!"), std::string::npos) << download.output;
  EXPECT_NE(download.output.find("has no modem lines"), std::string::npos) << "a pseudo-terminal is taken as ready";

  // The header, then after 6 s and 1 s the record in 1024-byte pieces 800 ms apart. The printer
  // stamps each arrival in whole milliseconds after the bytes crossed the line, so a gap can read a
  // little short of what the tool waited: the bounds leave it 100 ms and 50 ms.
  const std::vector<Received> bursts = Bursts(ReadTranscript(Path("state/transcript.log")), 400);
  ASSERT_GE(bursts.size(), 3u);
  EXPECT_EQ(bursts[0].bytes, 3u);
  EXPECT_GE(bursts[1].atMs - bursts[0].atMs, 6900u);
  for (size_t i = 1; i + 1 < bursts.size(); ++i) {
    EXPECT_EQ(bursts[i].bytes, 1024u) << i;
    EXPECT_GE(bursts[i + 1].atMs - bursts[i].atMs, 750u) << i;
  }
  EXPECT_LE(bursts.back().bytes, 1024u);

  std::ifstream state(Path("state/nvstate.txt"));
  const std::string kept((std::istreambuf_iterator<char>(state)), std::istreambuf_iterator<char>());
  EXPECT_NE(kept.find("\nnvbit "), std::string::npos) << "the printer keeps the NV bit image";

  const size_t downloaded = TotalBytes(ReadTranscript(Path("state/transcript.log")));
  const CliRun print = RunCli("print --to serial:" + Path("till-end") + " --select 1");
  ASSERT_EQ(print.status, 0) << print.output;
  ASSERT_TRUE(WaitForTranscriptBeyond(Path("state/transcript.log"), downloaded)) << "the print reached the printer";
  printer.reset();  // a stopped printer ends its page, as a line silent for 10 s does
  EXPECT_EQ(access(Path("state/prints/print-0001.png").c_str(), F_OK), 0) << "the stored logo printed";
}

TEST_F(LogoloftCliDevice, AParallelTargetFileHoldsExactlyTheBytesPrnWrites) {
  // An impact model: no settling wait after its header, so the download takes about a second.
  const std::string bitmap = kSamples + "two-colour.bmp";
  const CliRun prn = RunCli("prn --model-type 0 --width 208 -o " + Path("expected.prn") + " " + bitmap);
  ASSERT_EQ(prn.status, 0) << prn.output;
  std::ofstream(Path("printer.out")).put('x');  // a device is there before it is opened
  const CliRun download = RunCli("download --model Wren-60 --to lpt:" + Path("printer.out") + " " + bitmap);
  ASSERT_EQ(download.status, 0) << download.output;
  EXPECT_EQ(FileBytes(Path("printer.out")), FileBytes(Path("expected.prn")));
}

TEST_F(LogoloftCliDevice, ASendTheDeviceStopsTakingSaysHowManyBytesWentIn) {
  std::string data;
  for (int i = 0; i < 20000; ++i) data += static_cast<char>('A' + i % 26);
  std::ofstream(Path("logo.prn"), std::ios::binary) << data;
  std::ofstream(Path("printer.out")).put('x');
  CliRun send{};
  {
    // Parallel pieces are 4096 bytes: the first two go in whole, the third finds the device full.
    FileSizeLimit limit(8192);
    ASSERT_TRUE(limit.Set());
    send = RunCli("send " + Path("logo.prn") + " --to lpt:" + Path("printer.out"));
  }
  EXPECT_EQ(send.status, 1);
  EXPECT_EQ(send.output, "logoloft-cli: sending " + Path("logo.prn") + " to lpt:" + Path("printer.out") +
                             " stopped after 8192 of 20000 bytes: the printer did not take the rest in time\n");
  const std::vector<uint8_t> taken = FileBytes(Path("printer.out"));
  EXPECT_EQ(taken, std::vector<uint8_t>(data.begin(), data.begin() + 8192));
}

TEST_F(LogoloftCliDevice, TargetsThatCannotBeOpenedSayWhyInOneLine) {
  std::ofstream(Path("plain")).put('x');
  std::ofstream(Path("held")).put('x');
  const int holder = open(Path("held").c_str(), O_RDWR);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  const struct {
    std::string target;
    std::string line;
  } cases[] = {
      {"serial:" + Path("missing"), "logoloft-cli: cannot open serial device " + Path("missing") +
                                         ": missing (no such device)\n"},
      {"lpt:" + Path("missing"), "logoloft-cli: cannot open parallel device " + Path("missing") +
                                      ": missing (no such device)\n"},
      {"lpt:" + Path("held"), "logoloft-cli: cannot open parallel device " + Path("held") +
                                   ": busy (another program has it open)\n"},
      {"serial:" + Path("plain"), "logoloft-cli: cannot open serial device " + Path("plain") +
                                       ": not a serial device\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const CliRun send = RunCli("send " + Path("plain") + " --to " + c.target);
    EXPECT_EQ(send.status, 1);
    EXPECT_EQ(send.output, c.line);
  }
  const CliRun usage = RunCli("send " + Path("plain") + " --to lpt:");
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.output.rfind("logoloft-cli: --to lpt: names no device\n", 0), 0u) << usage.output;
  close(holder);
}

}  // namespace
