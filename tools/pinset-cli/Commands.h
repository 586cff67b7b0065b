// pinset-cli's commands; each takes the words after the command and returns the exit code.
#pragma once

#include <string>
#include <vector>

#include "tools/cli-common/HostPorts.h"

namespace pinset {

int RunCheckCommand(const std::vector<std::string>& args);
int RunInfoCommand(const std::vector<std::string>& args);
int RunGetCommand(const std::vector<std::string>& args);
int RunSetCommand(const std::vector<std::string>& args);
int RunSelfTestCommand(const std::vector<std::string>& args);
int RunPrintStatusCommand(const std::vector<std::string>& args);
int RunPrintCodePageCommand(const std::vector<std::string>& args);
int RunSendCommand(const std::vector<std::string>& args);
int RunFontCommand(const std::vector<std::string>& args);

// The serial, parallel and USB printer devices present, USB printers named as Pinset lists them.
inline int RunPortsCommand(const std::vector<std::string>& args) {
  return cli::RunPortsCommand(args, cli::PortsStyle::Pinset, "pinset-cli");
}

}  // namespace pinset
