// Logoloft's main window hooks: "Port Setting" runs the communication configuration dialog; port
// discovery and the printers moved off the port go to their own parts.
#include "logoloft/app/LogoloftServices.h"

#include <utility>

#include "logoloft/app/CommConfigDialog.h"

namespace logoloft {

LogoloftServices::LogoloftServices(std::string infPath, UsbPrinterDiscovery discoverUsb,
                                   std::string commandLineArgument, DiscoverySources sources)
    : infPath_(std::move(infPath)),
      discoverUsb_(std::move(discoverUsb)),
      commandLineArgument_(std::move(commandLineArgument)),
      sources_(std::move(sources)) {}

void LogoloftServices::OpenCommunicationDialog(ui::DialogHost& owner) {
  CommConfigDialog dialog(infPath_, discoverUsb_);
  owner.RunModal(dialog);
}

void LogoloftServices::DiscoverPort(const std::string& infPath) {
  DiscoverPortAtStart(commandLineArgument_, infPath, sources_);
}

void LogoloftServices::MovePrintersAside(const std::string& portName) { redirected_.MoveAside(portName); }

void LogoloftServices::GivePrintersBack() { redirected_.GiveBack(); }

}  // namespace logoloft
