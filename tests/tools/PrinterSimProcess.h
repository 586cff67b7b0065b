// The printer-sim program on a free localhost port, for the command-line tests: started in the
// constructor on port 0 (which waits for its "listening on" line and takes the port the system gave
// from it), or on a serial device (waiting for its "serving on" line), and stopped with SIGTERM when
// it goes.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

class PrinterSimProcess {
 public:
  explicit PrinterSimProcess(const std::string& stateDir, const std::string& serialPath = "") {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      close(out[0]);
      const std::string program = P8_BINARY_DIR "/printer-sim/printer-sim";
      if (serialPath.empty()) {
        execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--state", stateDir.c_str(),
              static_cast<char*>(nullptr));
      } else {
        execl(program.c_str(), program.c_str(), "--serial", serialPath.c_str(), "--state", stateDir.c_str(),
              static_cast<char*>(nullptr));
      }
      _exit(127);
    }
    close(out[1]);
    output_ = fdopen(out[0], "r");
    char line[256];
    while (output_ && std::fgets(line, sizeof line, output_)) {
      if ((std::sscanf(line, "listening on 127.0.0.1:%d", &port_) == 1 && port_ > 0) ||
          std::string(line) == "serving on " + serialPath + "\n") {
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
    if (output_) std::fclose(output_);
  }

  PrinterSimProcess(const PrinterSimProcess&) = delete;
  PrinterSimProcess& operator=(const PrinterSimProcess&) = delete;

  bool Listening() const { return listening_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int port_ = 0;
  pid_t pid_ = -1;
  std::FILE* output_ = nullptr;
  bool listening_ = false;
};
