// Logoloft's main window hooks: "Port Setting" runs the communication configuration dialog.
#include "logoloft/app/LogoloftServices.h"

#include <utility>

#include "logoloft/app/CommConfigDialog.h"

namespace logoloft {

LogoloftServices::LogoloftServices(std::string infPath, UsbPrinterDiscovery discoverUsb)
    : infPath_(std::move(infPath)), discoverUsb_(std::move(discoverUsb)) {}

void LogoloftServices::OpenCommunicationDialog(ui::DialogHost& owner) {
  CommConfigDialog dialog(infPath_, discoverUsb_);
  owner.RunModal(dialog);
}

}  // namespace logoloft
