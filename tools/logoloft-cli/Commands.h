// The commands of logoloft-cli; each takes the words after the command and returns the exit status.
#pragma once

#include <string>
#include <vector>

#include "tools/cli-common/HostPorts.h"

namespace logoloft {

int RunPrnCommand(const std::vector<std::string>& args);
int RunShowCommand(const std::vector<std::string>& args);
int RunSendCommand(const std::vector<std::string>& args);
int RunDownloadCommand(const std::vector<std::string>& args);
int RunPrintCommand(const std::vector<std::string>& args);
// The serial, parallel and USB printer devices present, USB printers named as Logoloft lists them.
inline int RunPortsCommand(const std::vector<std::string>& args) {
  return cli::RunPortsCommand(args, cli::PortsStyle::Logoloft, "logoloft-cli");
}

int RunGraphicsCommand(const std::vector<std::string>& args);
int RunDeleteCommand(const std::vector<std::string>& args);

// Prints the usage text to stderr and returns the status of a usage error.
int UsageError(const std::string& why);

}  // namespace logoloft
