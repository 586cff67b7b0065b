// The uninstaller's window: listing, ticking and the removal.
#include "uninstaller/UninstallerWindow.h"

#include "driverkit/InstalledComponents.h"
#include "driverkit/PrinterRemoval.h"
#include "driverkit/RemovalNames.h"
#include "driverkit/SystemErrorBox.h"
#include "driverkit/WindowProgress.h"
#include "platform/os/LastError.h"
#include "platform/os/MessageBox.h"
#include "platform/os/RegistryAdmin.h"
#include "uninstaller/UninstallRun.h"
#include "uninstaller/UninstallerIds.h"
#include "uninstaller/UninstallerTemplate.h"

namespace uninstaller {
namespace {

// With a range of 0 to 100, each step moves the bar by 30.
constexpr int kProgressStep = 30;

// Deletes the uninstall entry when it can be opened for reading, creating keys and setting values.
void DeleteUninstallEntry() {
  os::RegKey key = 0;
  const uint32_t access = os::kKeyRead | os::kKeyCreateSubKey | os::kKeySetValue;
  // Nothing is deleted unless the key opens with all three rights.
  if (os::RegOpenKeyExA(os::kHkeyLocalMachine, driverkit::kUninstallKey, access, key) != os::kErrorSuccess) return;
  os::RegCloseKey(key);
  // SHDeleteKeyA removes the key together with all its subkeys.
  os::SHDeleteKeyA(os::kHkeyLocalMachine, driverkit::kUninstallKey);
}

}  // namespace

UninstallerWindow::UninstallerWindow()
    : ui::Dialog(UninstallerTemplate()) {
  OnItem(kIdcPrinters, ui::Event::CheckChanged, &UninstallerWindow::OnCheckChanged);
  On(kIdcUninstall, ui::Event::Clicked, &UninstallerWindow::OnUninstall);
}

bool UninstallerWindow::OnInitDialog() {
  Host().Progress(kIdcProgress).SetRange(0, 100);
  Host().Progress(kIdcProgress).SetStep(kProgressStep);
  driverPrinters_.clear();
  // A 1 ms timer puts off the listing until after OnInitDialog has returned.
  Host().SetTimer(kUninstallTimer, 1);
  return true;
}

void UninstallerWindow::OnTimer(int timerId) {
  if (timerId != kUninstallTimer) return;
  // The timer is killed first, so the listing runs only once.
  Host().KillTimer(kUninstallTimer);
  ListPrinters();
}

void UninstallerWindow::ListPrinters() {
  driverPrinters_.clear();
  std::vector<std::string> found;
  // If the printers cannot be listed, the system error is shown with the last error code and the
  // window ends as cancelled.
  if (!driverkit::DriverPrinterNames(found)) {
    driverkit::ShowSystemError(driverkit::kEnumPrintersErrorFormat, os::GetLastError(), kCaption);
    EndDialog(ui::kIdCancel);
    return;
  }
  driverPrinters_.assign(found.rbegin(), found.rend());  // each one put at the head of the list
  if (driverPrinters_.empty()) {
    // With no printers listed but the driver present, removal starts at once. It runs with Cancel
    // disabled, and allSelected comes out true because both counts are 0.
    if (driverkit::DriverInstalled(3)) {
      Host().Item(ui::kIdCancel).Enable(false);
      Uninstall();
    } else {
      MessageBox("P-8 Driver is not exist.\nUnistall aleady completed.", kCaption,
                 os::kMbOk | os::kMbIconInformation);
      // With no driver found, only the uninstall entry is removed.
      DeleteUninstallEntry();
      EndDialog(ui::kIdCancel);
    }
    return;
  }
  // Uninstall stays disabled until OnCheckChanged sees a tick.
  Host().Item(kIdcUninstall).Enable(false);
  for (const std::string& printer : driverPrinters_) Host().CheckList(kIdcPrinters).Add(printer);
}

void UninstallerWindow::OnCheckChanged(int /*index*/) {
  // Uninstall is enabled exactly when at least one printer is ticked.
  Host().Item(kIdcUninstall).Enable(!TickedPrinters().empty());
}

void UninstallerWindow::OnUninstall() { Uninstall(); }

std::vector<std::string> UninstallerWindow::TickedPrinters() {
  ui::CheckListControl& list = Host().CheckList(kIdcPrinters);
  std::vector<std::string> ticked;
  for (int i = 0; i < list.Count(); ++i) {
    // Each ticked printer is put at the head, so the last ticked row comes first.
    if (list.IsChecked(i)) ticked.insert(ticked.begin(), list.ItemText(i));  // each one at the head
  }
  return ticked;
}

void UninstallerWindow::Uninstall() {
  Host().Item(ui::kIdCancel).Enable(false);
  const std::vector<std::string> selected = TickedPrinters();
  // Only the counts are compared; with nothing listed, both are 0, so this is true.
  const bool allSelected = selected.size() == driverPrinters_.size();
  Host().Item(kIdcUninstall).Enable(false);
  // The status label and the progress bar of this window show the run's steps.
  driverkit::WindowProgress progress(Host(), kIdcStatus, kIdcProgress);
  // Either way the window goes: closed after "Uninstall completed!", or the program ends.
  RunUninstall(selected, allSelected, driverPrinters_.size(), progress);
  EndDialog(ui::kIdCancel);
}

}  // namespace uninstaller
