// What Pinset's main window and status dialog are given by the rest of the program: the status
// dialog itself, the status files and the font download behind it, the command test editor, USB
// discovery, port discovery for the printer named on the command line and the moving of Windows
// printers off the port in use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/RedirectedPrinters.h"
#include "link/RegistryAccess.h"
#include "pinset/app/MainDialogServices.h"
#include "pinset/app/StatusDialogServices.h"

namespace pinset {

class PinsetServices : public MainDialogServices, public StatusDialogServices {
 public:
  // `commandLineArgument`: the printer name or custom key word the program was started with.
  explicit PinsetServices(std::string commandLineArgument,
                          printerlink::RegistryAccess registry = printerlink::RegistryAccess());

  // "Run Manager": the status dialog over the open link, run modally.
  bool RunManager(ui::DialogHost& owner, printerlink::PrinterLink& link, printerlink::LinkKind kind) override;
  void RunCommandTestEditor(ui::DialogHost& owner, printerlink::PrinterLink& link,
                            printerlink::LinkKind kind) override;
  // USB discovery: the maker's printers plugged in now, each as a model token and its device path.
  std::vector<std::string> UsbPrinters() override;
  std::optional<DiscoveredPort> DiscoverPort() override;
  void MovePrintersAside(const std::string& portName) override;
  void GivePrintersBack() override;

  void SaveStatus(ui::DialogHost& dialog, const StatusRecord& record) override;
  bool LoadStatus(ui::DialogHost& dialog, StatusRecord& record) override;
  std::unique_ptr<RunningFontDownload> StartFontDownload(FontDownloadOwner& owner, int position) override;

  const printerlink::RedirectedPrinters& Redirected() const { return redirected_; }

 private:
  std::string commandLineArgument_;
  printerlink::RegistryAccess registry_;
  printerlink::RedirectedPrinters redirected_;
};

}  // namespace pinset
