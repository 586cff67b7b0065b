// The hooks of Logoloft's main window as the program fills them: the dialogs and services built
// apart from the window.
#pragma once

#include <string>

#include "logoloft/app/MainWindowServices.h"
#include "logoloft/app/UsbPrinterDiscovery.h"

namespace logoloft {

class LogoloftServices : public MainWindowServices {
 public:
  // `infPath` is the catalogue the dialogs read and write; `discoverUsb` lists the USB printers
  // present for the communication configuration dialog.
  LogoloftServices(std::string infPath, UsbPrinterDiscovery discoverUsb);

  void OpenCommunicationDialog(ui::DialogHost& owner) override;

 private:
  std::string infPath_;
  UsbPrinterDiscovery discoverUsb_;
};

}  // namespace logoloft
