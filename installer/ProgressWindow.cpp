// The installer's progress window.
#include "installer/ProgressWindow.h"

#include "driverkit/InstallerFlow.h"
#include "driverkit/WindowProgress.h"
#include "installer/InstallerIds.h"
#include "installer/InstallerTemplates.h"
#include "installer/SelectPortDialog.h"

namespace installer {
namespace {

// With the range of 0 to 100 set in OnInitDialog, nine steps reach 99.
constexpr int kProgressStep = 11;

}  // namespace

ProgressWindow::ProgressWindow() : ui::Dialog(ProgressTemplate()) {}

bool ProgressWindow::OnInitDialog() {
  Host().Item(kIdcVersion).SetText("Driver Version: V1.0.0E");
  Host().Progress(kIdcProgress).SetRange(0, 100);
  Host().Progress(kIdcProgress).SetStep(kProgressStep);
  // A 1 ms timer starts the work just after the window has been set up and shown, rather than
  // inside OnInitDialog.
  Host().SetTimer(kInstallTimer, 1);
  return true;
}

void ProgressWindow::OnTimer(int timerId) {
  if (timerId != kInstallTimer) return;
  // The timer is killed before the work, so a later tick cannot start the work again while the
  // port dialog runs its own message loop.
  Host().KillTimer(kInstallTimer);
  driverkit::WindowProgress progress(Host(), kIdcStatus, kIdcProgress);
  driverkit::RunInstaller(progress, [this] { return AskPort(); });
  EndDialog(ui::kIdOk);
}

int ProgressWindow::AskPort() {
  SelectPortDialog dialog;
  if (Host().RunModal(dialog) != ui::kIdOk) return -1;
  return dialog.PortCode();
}

}  // namespace installer
