// printer-sim: the virtual printer on a real TCP port or a serial device, with its state, printouts and transcript
// kept in a folder.
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>

#include "printer-sim/server/CommandLine.h"
#include "printer-sim/server/OutputFiles.h"
#include "printer-sim/server/SerialServer.h"
#include "printer-sim/server/TcpServer.h"

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked select returns at once
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// A printer-sim started by a test or a script must not outlive it: the kernel sends SIGTERM when
// the parent ends, and the serve loop also stops once the parent is no longer ours (which covers
// a parent that ended before the request was made).
pid_t EndWithParent() {
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) stopRequested = true;
  return parent;
}

}  // namespace

int main(int argc, char** argv) {
  ServerOptions options;
  std::string why;
  if (!ParseCommandLine(argc, argv, options, why)) {
    std::cerr << "printer-sim: " << why << "\n" << kUsage;
    return 2;
  }
  if (options.helpRequested) {
    std::cout << kUsage;
    return 0;
  }
  InstallSignalHandlers();
  const pid_t parent = EndWithParent();
  const auto stop = [parent] { return stopRequested || getppid() != parent; };
  if (!options.serialPath.empty()) {
    const int line = OpenSerialLine(options.serialPath, options.baud, why);
    if (line < 0) {
      std::cerr << "printer-sim: cannot serve on serial device " << options.serialPath << ": " << why << "\n";
      return 1;
    }
    VirtualPrinter printer(options.printer);
    OutputFiles files(options.outputDir);
    std::cout << "serving on " << options.serialPath << std::endl;
    ServeSerialLine(line, printer, files, stop);
    close(line);
    return 0;
  }
  int port = options.port;
  const int listener = OpenListener(options.host, port, why);
  if (listener < 0) {
    std::cerr << "printer-sim: cannot listen on " << options.host << ":" << options.port << ": " << why << "\n";
    return 1;
  }
  VirtualPrinter printer(options.printer);
  OutputFiles files(options.outputDir);
  std::cout << "listening on " << options.host << ":" << port << std::endl;
  ServeConnections(listener, printer, files, stop);
  close(listener);
  return 0;
}
