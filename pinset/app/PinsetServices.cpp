// Pinset's services to its main window.
#include "pinset/app/PinsetServices.h"

#include "link/UsbDiscovery.h"
#include "pinset/app/CommandTestEditor.h"
#include "pinset/app/PinsetDiscovery.h"

namespace pinset {

PinsetServices::PinsetServices(std::string commandLineArgument, printerlink::RegistryAccess registry)
    : commandLineArgument_(std::move(commandLineArgument)), registry_(registry) {}

void PinsetServices::RunCommandTestEditor(ui::DialogHost& owner, printerlink::PrinterLink& link,
                                          printerlink::LinkKind /*kind*/) {
  CommandTestEditor editor(link);
  owner.RunModal(editor);
}

std::vector<std::string> PinsetServices::UsbPrinters() { return printerlink::DiscoverPinsetUsbPrinters(); }

std::optional<DiscoveredPort> PinsetServices::DiscoverPort() {
  return DiscoverPinsetPort(commandLineArgument_, registry_);
}

void PinsetServices::MovePrintersAside(const std::string& portName) { redirected_.MoveAside(portName); }

void PinsetServices::GivePrintersBack() { redirected_.GiveBack(); }

}  // namespace pinset
