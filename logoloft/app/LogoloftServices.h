// The hooks of Logoloft's main window as the program fills them: the communication configuration
// dialog, the key-code and two-colour dialogs of model types 2 and 4, port discovery from the printer named on the command line and the moving of Windows
// printers off the port in use.
#pragma once

#include <string>
#include <vector>

#include "link/RedirectedPrinters.h"
#include "logoloft/app/MainWindowServices.h"
#include "logoloft/app/UsbPrinterDiscovery.h"
#include "logoloft/discovery/LogoloftDiscovery.h"

namespace logoloft {

class LogoloftServices : public MainWindowServices {
 public:
  // `infPath` is the catalogue the dialogs read and write (the two-colour dialogs keep the stored
  // count there); `discoverUsb` lists the USB printers
  // present for the communication configuration dialog. `commandLineArgument`: the printer name or
  // "Custom" the program was started with; `sources.attachedUsb` lists the USB devices attached
  // now, without it discovery finds no USB printer.
  LogoloftServices(std::string infPath, UsbPrinterDiscovery discoverUsb, std::string commandLineArgument,
                   DiscoverySources sources);

  void OpenCommunicationDialog(ui::DialogHost& owner) override;
  // Model type 2: the key-code download dialog; type 4: the two-colour download dialog.
  void OpenKeyCodeDownload(ui::DialogHost& owner, const LogoloftContext& context,
                           const std::vector<DownloadItem>& items) override;
  // Model type 2: the key-code list dialog; type 4: the flash logo list dialog.
  void OpenKeyCodeList(ui::DialogHost& owner, const LogoloftContext& context) override;
  void DiscoverPort(const std::string& infPath) override;
  void MovePrintersAside(const std::string& portName) override;
  void GivePrintersBack() override;

  const printerlink::RedirectedPrinters& Redirected() const { return redirected_; }

 private:
  std::string infPath_;
  UsbPrinterDiscovery discoverUsb_;
  std::string commandLineArgument_;
  DiscoverySources sources_;
  printerlink::RedirectedPrinters redirected_;
};

}  // namespace logoloft
