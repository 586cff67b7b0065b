// What Pinset's main window is given by the rest of the program: the command test editor, USB
// discovery, port discovery for the printer named on the command line and the moving of Windows
// printers off the port in use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "link/RedirectedPrinters.h"
#include "link/RegistryAccess.h"
#include "pinset/app/MainDialogServices.h"

namespace pinset {

class PinsetServices : public MainDialogServices {
 public:
  // `commandLineArgument`: the printer name or custom key word the program was started with.
  explicit PinsetServices(std::string commandLineArgument,
                          printerlink::RegistryAccess registry = printerlink::RegistryAccess());

  void RunCommandTestEditor(ui::DialogHost& owner, printerlink::PrinterLink& link,
                            printerlink::LinkKind kind) override;
  // USB discovery: the maker's printers plugged in now, each as a model token and its device path.
  std::vector<std::string> UsbPrinters() override;
  std::optional<DiscoveredPort> DiscoverPort() override;
  void MovePrintersAside(const std::string& portName) override;
  void GivePrintersBack() override;

  const printerlink::RedirectedPrinters& Redirected() const { return redirected_; }

 private:
  std::string commandLineArgument_;
  printerlink::RegistryAccess registry_;
  printerlink::RedirectedPrinters redirected_;
};

}  // namespace pinset
