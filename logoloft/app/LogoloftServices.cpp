// Logoloft's main window hooks: "Port Setting" runs the communication configuration dialog,
// "Download.." and "Print" of model types 2 and 4 the key-code dialogs; port discovery and the
// printers moved off the port go to their own parts.
#include "logoloft/app/LogoloftServices.h"

#include <utility>

#include "logoloft/app/CommConfigDialog.h"
#include "logoloft/app/FlashLogoDownloadDialog.h"
#include "logoloft/app/FlashLogoListDialog.h"
#include "logoloft/app/KeyCodeDownloadDialog.h"
#include "logoloft/app/KeyCodeListDialog.h"
#include "logoloft/download/ModelTypes.h"
#include "logoloft/transfer/PrinterTarget.h"

namespace logoloft {

namespace {

// The NV target pairs the printer target made from the context's port with the context's model
// name.
NvTarget NvTargetOf(const LogoloftContext& context) { return NvTarget{TargetOf(context.port), context.modelName}; }

}  // namespace

LogoloftServices::LogoloftServices(std::string infPath, UsbPrinterDiscovery discoverUsb,
                                   std::string commandLineArgument, DiscoverySources sources)
    : infPath_(std::move(infPath)),
      discoverUsb_(std::move(discoverUsb)),
      commandLineArgument_(std::move(commandLineArgument)),
      sources_(std::move(sources)) {}

// The dialog receives the catalogue path and the USB printer discovery given to the constructor.
// The owner runs it modally, and nothing is read back here.
void LogoloftServices::OpenCommunicationDialog(ui::DialogHost& owner) {
  CommConfigDialog dialog(infPath_, discoverUsb_);
  owner.RunModal(dialog);
}

void LogoloftServices::OpenKeyCodeDownload(ui::DialogHost& owner, const LogoloftContext& context,
                                           const std::vector<DownloadItem>& items) {
  // Only model types kModelTypeKeyCode and kModelTypeFlashLogo open a dialog. Any other type does
  // nothing.
  if (context.modelType == kModelTypeKeyCode) {
    KeyCodeDownloadDialog dialog(items, NvTargetOf(context));
    owner.RunModal(dialog);
  } else if (context.modelType == kModelTypeFlashLogo) {
    // The two-colour download dialog also gets infPath_, the catalogue where, per the header, the
    // stored count is kept.
    FlashLogoDownloadDialog dialog(items, NvTargetOf(context), infPath_);
    owner.RunModal(dialog);
  }
}

void LogoloftServices::OpenKeyCodeList(ui::DialogHost& owner, const LogoloftContext& context) {
  if (context.modelType == kModelTypeKeyCode) {
    KeyCodeListDialog dialog(NvTargetOf(context));
    owner.RunModal(dialog);
  } else if (context.modelType == kModelTypeFlashLogo) {
    // The flash logo list dialog needs infPath_ as well, while the key-code list dialog does not.
    FlashLogoListDialog dialog(NvTargetOf(context), infPath_);
    owner.RunModal(dialog);
  }
}

// The command-line argument and the discovery sources come from the constructor. The catalogue
// path is the one passed in here.
void LogoloftServices::DiscoverPort(const std::string& infPath) {
  DiscoverPortAtStart(commandLineArgument_, infPath, sources_);
}

// redirected_ records what was moved aside so that GivePrintersBack can restore it later.
void LogoloftServices::MovePrintersAside(const std::string& portName) { redirected_.MoveAside(portName); }

void LogoloftServices::GivePrintersBack() { redirected_.GiveBack(); }

}  // namespace logoloft
