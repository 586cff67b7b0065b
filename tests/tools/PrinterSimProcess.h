// The printer-sim program on a free localhost port, for the command-line tests: started in the
// constructor on port 0 (which waits for its "listening on" line and takes the port the system gave
// from it), or on a serial device (waiting for its "serving on" line), and stopped with SIGTERM when
// it goes.
#pragma once

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

class PrinterSimProcess {
 public:
  // `extra`: more options for the program, e.g. {"--silent"}.
  explicit PrinterSimProcess(const std::string& stateDir, const std::string& serialPath = "",
                             const std::vector<std::string>& extra = {}) {
    int out[2];
    if (pipe(out) != 0) return;
    const std::string program = P8_BINARY_DIR "/printer-sim/printer-sim";
    std::vector<std::string> words = {program};
    if (serialPath.empty()) {
      words.insert(words.end(), {"--listen", "127.0.0.1:0"});
    } else {
      words.insert(words.end(), {"--serial", serialPath});
    }
    words.insert(words.end(), {"--state", stateDir});
    words.insert(words.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      close(out[0]);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(out[1]);
    output_ = out[0];
    std::string line;
    while (NextLine(-1, line)) {
      if ((std::sscanf(line.c_str(), "listening on 127.0.0.1:%d", &port_) == 1 && port_ > 0) ||
          line == "serving on " + serialPath + "\n") {
        listening_ = true;
        break;
      }
    }
  }

  ~PrinterSimProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
  }

  PrinterSimProcess(const PrinterSimProcess&) = delete;
  PrinterSimProcess& operator=(const PrinterSimProcess&) = delete;

  bool Listening() const { return listening_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }

  // Whether the program has not ended yet.
  bool Running() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

  // Reads what the program writes (stdout and stderr together) until a line holds `text`, for at
  // most `timeoutMs`; whether one did.
  bool WaitForOutput(const std::string& text, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string line;
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
      if (left < 0 || !NextLine(static_cast<int>(left), line)) return false;
      if (line.find(text) != std::string::npos) return true;
    }
  }

  // Every line read so far, the "listening on" line and those before it included.
  const std::string& Output() const { return seen_; }

 private:
  // The next whole line of output, waiting at most `timeoutMs` for it (-1: until the program ends).
  bool NextLine(int timeoutMs, std::string& line) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    size_t newline;
    while ((newline = pending_.find('\n')) == std::string::npos) {
      int wait = -1;
      if (timeoutMs >= 0) {
        wait = static_cast<int>(std::max<long long>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count()));
      }
      pollfd readable{output_, POLLIN, 0};
      if (output_ < 0 || poll(&readable, 1, wait) != 1) return false;
      char buffer[512];
      const ssize_t n = read(output_, buffer, sizeof buffer);
      if (n <= 0) return false;
      pending_.append(buffer, static_cast<size_t>(n));
    }
    line = pending_.substr(0, newline + 1);
    pending_.erase(0, newline + 1);
    seen_ += line;
    return true;
  }

  int port_ = 0;
  pid_t pid_ = -1;
  int output_ = -1;
  std::string pending_;  // read, but not yet a whole line
  std::string seen_;
  bool listening_ = false;
};
