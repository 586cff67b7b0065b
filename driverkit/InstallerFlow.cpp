// The installer program's flow.
#include "driverkit/InstallerFlow.h"

#include "driverkit/ComponentNames.h"
#include "driverkit/DriverInstallation.h"
#include "driverkit/DriverRemoval.h"
#include "driverkit/OsCode.h"
#include "driverkit/RestartComputer.h"
#include "driverkit/VersionCheck.h"
#include "platform/os/MessageBox.h"

namespace driverkit {
namespace {

// An information box with the installer's caption and an OK button.
void Inform(const char* text) {
  os::MessageBoxA(nullptr, text, kInstallerCaption, os::kMbOk | os::kMbIconInformation);
}

}  // namespace

void RunInstaller(RemovalProgress& progress, const PortQuestion& askPort) {
  // The threshold is the same one RemoveDriver uses, so codes of 2003 and lower install nothing.
  if (!IsSupportedForRemoval(OsCode())) {
    Inform("This driver is not supported by this OS!!");
    return;
  }
  // An older or leftover driver and a newer one are both removed, followed by a restart. Any other
  // verdict goes on to the installation.
  const VersionVerdict verdict = CheckInstalledVersion();
  if (verdict == VersionVerdict::kOlderOrLeftover || verdict == VersionVerdict::kNewer) {
    Inform("There is different version driver in this system.\r\n\r\nThe installed driver will be removed.");
    // A removal failure has already been shown by the removal itself, so the run just ends.
    if (DeleteDriverPrinters(progress, kInstallerCaption) == RemovalOutcome::kEndProgram) return;
    Inform("Installer  has sucessfully removed different version.\n"
           "Now it's going to restart your computer to take effect. Please wait."
           "\n\nAfter restarting, you may reinstall our driver again.");
    RestartComputer();
    return;
  }
  // The model token and language letter are fixed: "P8" with "E" gives "Quillon P-8" and
  // "P8E.DLL".
  DriverComponentNames names = MakeComponentNames("P8", "E");
  const int portCode = askPort();
  // Any negative port code is taken as a cancel.
  if (portCode < 0) {
    Inform("Install Canceled.");
    return;
  }
  // The outcome is not looked at, because every path ends the program afterwards.
  InstallDriver(portCode, names, progress);
}

}  // namespace driverkit
