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
