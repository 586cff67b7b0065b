// The `ports` command of both host tools: the serial, parallel and USB printer devices present, one
// line each with the --to target that reaches it. USB printers are found by the program's own USB
// discovery (the host's printer-class devices standing for the USB device interfaces), so they are
// named as the program lists them: "USB001:" in Logoloft, a model token in Pinset.
#pragma once

#include <string>
#include <vector>

namespace cli {

enum class PortsStyle { Logoloft, Pinset };

// The lines of the listing, under the host root (HostUsbPrinters.h) set before.
std::vector<std::string> ListHostPorts(PortsStyle style);

// Runs `ports [--root DIR]` for a tool: prints the listing to standard output; 2 on a usage error.
int RunPortsCommand(const std::vector<std::string>& args, PortsStyle style, const char* tool);

}  // namespace cli
