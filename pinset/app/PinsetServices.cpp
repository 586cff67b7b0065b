// Pinset's services to its main window and its status dialog.
#include "pinset/app/PinsetServices.h"

#include "link/UsbDiscovery.h"
#include "pinset/app/CommandTestEditor.h"
#include "pinset/app/FontDownload.h"
#include "pinset/app/PinsetDiscovery.h"
#include "pinset/app/PrinterStatusDialog.h"
#include "pinset/app/StatusFileDialogs.h"
#include "pinset/files/StatusFile.h"

namespace pinset {

namespace {

// The font download as the status dialog runs it: the dialog lends its window, progress bar,
// identity texts and buttons.
class StatusDialogFontDownload : public RunningFontDownload, private FontDownloadWindow {
 public:
  // The download reaches the dialog through this object's FontDownloadWindow overrides below, each
  // of which forwards to `owner`; the link it drives is the owner's.
  explicit StatusDialogFontDownload(FontDownloadOwner& owner) : owner_(owner), download_(owner.Link(), *this) {}
  bool Start(int position) { return download_.Start(position); }
  // PrinterStatusDialog::OnTimer passes here every timer other than its first-connection timer, so
  // the download's timers arrive while it is held in the dialog's `download_`.
  void OnTimer(int timerId) override { download_.OnTimer(timerId); }

 private:
  ui::DialogHost& WindowHost() override { return owner_.Window(); }
  ui::ProgressControl& ProgressBar() override { return owner_.Window().Progress(kIdcStatusProgress); }
  void ReadPrinterTextsAgain() override { owner_.RefreshPrinterInfo(); }
  void EnableAllButtons() override { owner_.EnableAllButtons(); }

  FontDownloadOwner& owner_;
  FontDownload download_;
};

}  // namespace

PinsetServices::PinsetServices(std::string commandLineArgument, printerlink::RegistryAccess registry)
    : commandLineArgument_(std::move(commandLineArgument)), registry_(registry) {}

// True only when the status dialog ends with OK; the close box, Escape and "Exit" all give Cancel.
bool PinsetServices::RunManager(ui::DialogHost& owner, printerlink::PrinterLink& link, printerlink::LinkKind kind) {
  PrinterStatusDialog dialog(link, kind, *this);
  return owner.RunModal(dialog) == ui::kIdOk;
}

// The editor gets only the link; the link kind is not passed on.
void PinsetServices::RunCommandTestEditor(ui::DialogHost& owner, printerlink::PrinterLink& link,
                                          printerlink::LinkKind /*kind*/) {
  CommandTestEditor editor(link);
  owner.RunModal(editor);
}

std::vector<std::string> PinsetServices::UsbPrinters() { return printerlink::DiscoverPinsetUsbPrinters(); }

// Uses the command-line argument and the registry access fixed at construction.
std::optional<DiscoveredPort> PinsetServices::DiscoverPort() {
  return DiscoverPinsetPort(commandLineArgument_, registry_);
}

// `redirected_` keeps what was moved aside until GivePrintersBack, so both calls must go to the
// same services object.
void PinsetServices::MovePrintersAside(const std::string& portName) { redirected_.MoveAside(portName); }

void PinsetServices::GivePrintersBack() { redirected_.GiveBack(); }

void PinsetServices::SaveStatus(ui::DialogHost& dialog, const StatusRecord& record) {
  // The lambda captures `record` by reference, so the record must outlive the save call.
  SaveStatusWithDialog(dialog, [&record] { return record; });
}

bool PinsetServices::LoadStatus(ui::DialogHost& dialog, StatusRecord& record) {
  const std::optional<StatusRecord> loaded = LoadStatusWithDialog(dialog);
  // On a cancelled or failed load, `record` is left as it was and false tells the caller to change
  // nothing.
  if (!loaded) return false;
  ApplyLoadedStatus(record, *loaded);
  return true;
}

// Ownership passes to the caller; null means Start refused, and the status dialog then enables all
// its buttons again at once.
std::unique_ptr<RunningFontDownload> PinsetServices::StartFontDownload(FontDownloadOwner& owner, int position) {
  auto download = std::make_unique<StatusDialogFontDownload>(owner);
  if (!download->Start(position)) return nullptr;
  return download;
}

}  // namespace pinset
