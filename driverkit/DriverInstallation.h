// The installation of the driver: its files, its language monitor, print processor and driver
// registered with the spooler, a printer on the chosen port (none over USB), the OEM INF, the
// spooler time-outs, the program folder and the uninstall entry, with a status step for each part.
#pragma once

#include "driverkit/ComponentNames.h"
#include "driverkit/RemovalProgress.h"

namespace driverkit {

enum class InstallOutcome {
  kCompleted,
  kEndProgram,  // the driver list or the printer could not be had: the failure was shown
};

// Installs for `portCode` (kFirstPortCode to kUsbPortCode). `names.infName` receives the OEM INF's
// path. With the driver installed already, only a further printer is added.
InstallOutcome InstallDriver(int portCode, DriverComponentNames& names, RemovalProgress& progress);

}  // namespace driverkit
