// What Logoloft's main window is given by the rest of the program: port discovery from the
// printer named on the command line and the moving of Windows printers off the port in use.
#pragma once

#include <string>

#include "link/RedirectedPrinters.h"
#include "logoloft/app/MainWindowServices.h"
#include "logoloft/discovery/LogoloftDiscovery.h"

namespace logoloft {

class LogoloftServices : public MainWindowServices {
 public:
  // `commandLineArgument`: the printer name or "Custom" the program was started with.
  // `sources.attachedUsb` lists the USB devices attached now; without it no USB printer is found.
  LogoloftServices(std::string commandLineArgument, DiscoverySources sources);

  void DiscoverPort(const std::string& infPath) override;
  void MovePrintersAside(const std::string& portName) override;
  void GivePrintersBack() override;

  const printerlink::RedirectedPrinters& Redirected() const { return redirected_; }

 private:
  std::string commandLineArgument_;
  DiscoverySources sources_;
  printerlink::RedirectedPrinters redirected_;
};

}  // namespace logoloft
