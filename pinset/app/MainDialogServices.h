// What the main window hands to the parts of Pinset built apart from it: the status dialog, the
// command test editor, USB discovery, port discovery for a printer named on the command line and
// the moving of Windows printers off the port. Each hook of this base class does nothing yet: none
// of them is built.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "link/LinkKind.h"
#include "link/PrinterLink.h"
#include "ui/DialogHost.h"

namespace pinset {

// The port and settings that port discovery found for the printer named on the command line.
struct DiscoveredPort {
  printerlink::LinkKind interfaceKind = printerlink::LinkKind::Serial;
  std::string portName;  // "COM2", "LPT1", or the dotted address of an Ethernet printer
  int baudRate = 9600;
  int dataBits = 8;
  int parity = 0;       // list positions: 0 None .. 4 Space
  int stopBits = 0;     // 0 "1", 1 "1.5", 2 "2"
  int flowControl = 0;  // 0 Hardware, 1 Xon/Xoff, 2 None
  int tcpPort = 9100;
};

class MainDialogServices {
 public:
  virtual ~MainDialogServices() = default;
  // "Run Manager": the status dialog over the open link. True when it ended with OK (a font
  // download finished), which ends the program.
  virtual bool RunManager(ui::DialogHost& /*owner*/, printerlink::PrinterLink& /*link*/,
                          printerlink::LinkKind /*kind*/) {
    return false;
  }
  // "Command Test Editor" over the open link.
  virtual void RunCommandTestEditor(ui::DialogHost& /*owner*/, printerlink::PrinterLink& /*link*/,
                                    printerlink::LinkKind /*kind*/) {}
  // The USB printers attached now, each as a model prefix, a colon and the device path.
  virtual std::vector<std::string> UsbPrinters() { return {}; }
  // The port of the printer named on the command line (nothing when none was named or found).
  virtual std::optional<DiscoveredPort> DiscoverPort() { return std::nullopt; }
  // Moves the Windows printers on a COM or LPT port to "FILE:", and gives them their ports back.
  virtual void MovePrintersAside(const std::string& /*portName*/) {}
  virtual void GivePrintersBack() {}
};

}  // namespace pinset
