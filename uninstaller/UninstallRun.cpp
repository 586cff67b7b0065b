// The uninstaller's removal sequence over the driver kit's operations.
#include "uninstaller/UninstallRun.h"

#include "driverkit/DriverRemoval.h"
#include "driverkit/OemInfScan.h"
#include "driverkit/OsCode.h"
#include "driverkit/PrinterRemoval.h"
#include "driverkit/RestartComputer.h"
#include "driverkit/RestartQuestion.h"
#include "driverkit/UninstallModule.h"
#include "platform/os/Clock.h"

namespace uninstaller {

using driverkit::StatusStep;

UninstallEnd RunUninstall(const std::vector<std::string>& selected, bool allSelected,
                          size_t driverPrinterCount, driverkit::RemovalProgress& progress) {
  StatusStep(progress, "Checking OS...");
  const int osCode = driverkit::OsCode();
  // On an unsupported system nothing is removed, and the run goes straight to the completion
  // message.
  if (driverkit::IsSupportedForRemoval(osCode)) {
    driverkit::UninstallModule module(osCode);
    // If the module fails to load, the run ends the program.
    if (!module.Load(kCaption)) return UninstallEnd::kEndProgram;
    if (driverPrinterCount > 0) {
      StatusStep(progress, "Delete printers...");
      // Every ticked printer is deleted, but only when the driver had printers listed.
      for (const std::string& printer : selected) driverkit::DeletePrinterAndSettings(printer.c_str());
    }
    if (allSelected) {
      StatusStep(progress, "Delete printer driver...");
      // The uninstall entry's INF is deleted only on systems that are not NT6.
      if (!module.IsNt6()) driverkit::DeleteUninstallEntryInf();
      driverkit::RemoveSystemSide(module);
    }
    // The NT6 flag is read before Free, since the module is not used after that.
    const bool nt6 = module.IsNt6();
    module.Free();
    if (allSelected) {
      if (!nt6) driverkit::DeleteDriverOemInfs();
      driverkit::DeleteLeftoverFolder();
      // If the restart is accepted, the final status is shown briefly before the computer
      // restarts. If it is refused, the run falls through to the completion message.
      if (driverkit::AskRestart(kCaption)) {
        progress.SetStatusText("Uninstall completed!");
        progress.Refresh();
        os::Sleep(driverkit::kStatusStepSleepMs);
        driverkit::RestartComputer();
        return UninstallEnd::kEndProgram;
      }
    }
  }
  driverkit::ShowUninstallCompleted(progress);
  return UninstallEnd::kCloseWindow;
}

}  // namespace uninstaller
