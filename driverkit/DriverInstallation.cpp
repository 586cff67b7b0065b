// The installation sequence.
#include "driverkit/DriverInstallation.h"

#include <string>

#include "driverkit/DeviceKeys.h"
#include "driverkit/DriverFiles.h"
#include "driverkit/DriverRemoval.h"
#include "driverkit/InstalledComponents.h"
#include "driverkit/PortChoice.h"
#include "driverkit/ProgramFolderSetup.h"
#include "driverkit/RemovalNames.h"
#include "driverkit/RestartComputer.h"
#include "driverkit/RestartQuestion.h"
#include "driverkit/SpoolerRegistration.h"
#include "driverkit/SystemFolders.h"
#include "driverkit/SystemErrorBox.h"
#include "driverkit/UsbDevices.h"
#include "platform/os/Clock.h"
#include "platform/os/LastError.h"
#include "platform/os/MessageBox.h"
#include "platform/os/SetupApi.h"
#include "platform/os/SpoolerSetup.h"
#include "platform/os/SystemProfile.h"

namespace driverkit {
namespace {

// This pause comes after the final "Completed!" and before InstallDriver returns.
constexpr uint32_t kFinalSleepMs = 2000;
// This size is passed both as the buffer's size and as its length for SetupCopyOEMInfA.
constexpr uint32_t kInfNameSize = 260;

// Each status step shows its text and then sleeps kInstallStepSleepMs.
void Step(RemovalProgress& progress, const char* text) { StatusStep(progress, text, kInstallStepSleepMs); }

// This is called at the end of a fresh installation, before its message box or restart question.
// InstallDriver calls it again at the end.
void ShowCompleted(RemovalProgress& progress) {
  progress.SetStatusText("Completed!");
  progress.SetProgress(100);
  progress.Refresh();
}

// The spooler's side of a fresh installation, before the printer.
void InstallDriverParts(const DriverComponentNames& names, RemovalProgress& progress) {
  // Leftovers, earlier USB devices and device keys are cleared first. The monitor and processor
  // files must be in place before the spooler registers them. The driver files must be in place
  // before AddDriver.
  DeleteLeftoverFolder();
  RemoveUsbDevices(kUsbHardwareIdPrefix);
  ClearDeviceKeys();
  CopyMonitorFile(names);
  CopyPrintProcessorFile(names);
  Step(progress, "Install language monitor...\r\n");
  AddLanguageMonitor(names);
  Step(progress, "Install print processor...\r\n");
  AddDriverPrintProcessor(names);
  Step(progress, "Copy files...\r\n");
  CopyDriverFiles(names);
  Step(progress, "Install printer driver...\r\n");
  AddDriver(names);
}

// What follows the printer on a fresh installation: the OEM INF, the time-outs, the temporary
// copies gone, the program folder, and the last word to the user.
void FinishFreshInstallation(int portCode, DriverComponentNames& names, RemovalProgress& progress) {
  // SetupAPI takes the INF by its full path: from the medium's folder, the current directory.
  const std::string sourceInf = CurrentFolder() + "\\Driver2k\\P8.INF";
  // The buffer is zeroed, so names.infName is empty if SetupCopyOEMInfA writes nothing.
  char infName[kInfNameSize] = {};
  os::SetupCopyOEMInfA(sourceInf.c_str(), os::kSpostPath, os::kSpCopyNoOverwrite, infName, kInfNameSize);
  names.infName = infName;
  // Both time-outs are set to 3 here. RemoveSystemSide puts them back at 15 and 90.
  os::WriteProfileStringA("windows", "DeviceNotSelectedTimeout", "3");
  os::WriteProfileStringA("windows", "TransmissionRetryTimeout", "3");
  Step(progress, "Delete installed files...\r\n");
  // The temporary copies are deleted only after the spooler has registered the driver with its own
  // copies.
  DeleteTemporaryCopies(names);
  InstallProgramFolder(names.infName);
  ShowCompleted(progress);
  // Over USB no printer was added, so the user is asked to power-cycle the printer. Other ports
  // instead offer a restart.
  if (portCode == kUsbPortCode) {
    os::MessageBoxA(nullptr, "Installation is completed.\nPlease turn-off printer and turn-on printer.",
                    kInstallerCaption, os::kMbOk | os::kMbIconInformation);
  } else if (AskRestart(kInstallerCaption)) {
    RestartComputer();
  }
}

}  // namespace

// The check lists drivers at level 4. An enumeration failure is shown and ends the run before
// anything is changed.
InstallOutcome InstallDriver(int portCode, DriverComponentNames& names, RemovalProgress& progress) {
  Step(progress, "Check drivers...\r\n");
  bool listed = false;
  const bool installed = DriverInstalled(4, &listed);
  if (!listed) {
    ShowSystemError("EnumPrinterDrivers Error Code: %d\n\n", os::GetLastError(), kInstallerCaption);
    return InstallOutcome::kEndProgram;
  }
  Step(progress, "Add printer...\r\n");
  // When the driver is already present, all driver parts are skipped and only a printer under an
  // unused name is added. Otherwise the printer takes the driver's name.
  const std::string printerName = installed ? UnusedPrinterName(names.driverName) : names.driverName;
  if (!installed) InstallDriverParts(names, progress);
  // The USB code adds no printer, so only the driver parts and the finishing steps run.
  if (portCode != kUsbPortCode) {
    Step(progress, "Install printer...\r\n");
    if (!AddDriverPrinter(printerName, PortName(portCode), names)) return InstallOutcome::kEndProgram;
  }
  // The OEM INF, time-outs, temporary-copy deletion and program folder run only on a fresh
  // installation.
  if (!installed) FinishFreshInstallation(portCode, names, progress);
  ShowCompleted(progress);
  os::Sleep(kFinalSleepMs);
  return InstallOutcome::kCompleted;
}

}  // namespace driverkit
