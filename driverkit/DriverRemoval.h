// Taking the driver out of the system: its printers, the spooler side through an uninstall module,
// the USB devices, the device keys, the INF files and the leftover folder; the installer's sequence
// and the pieces the uninstaller's sequence shares with it.
#pragma once

#include "driverkit/RemovalProgress.h"
#include "driverkit/UninstallModule.h"

namespace driverkit {

enum class RemovalOutcome {
  kCompleted,
  kEndProgram,  // a failure was shown; the calling program ends
};

// The installer's removal of the driver for the operating system `osCode`: status steps, the
// module's export, devices, device keys, the two spooler time-outs back at 15 and 90, INF files
// (Sweeper5 systems) and the leftover folder, then "Uninstall completed!". Nothing is removed on
// codes of 2003 and lower.
RemovalOutcome RemoveDriver(int osCode, RemovalProgress& progress, const char* caption);

// The installer's deletion of every local printer that uses the driver, with its settings key,
// followed by RemoveDriver(OsCode()). A failing printer enumeration is shown and ends the program.
RemovalOutcome DeleteDriverPrinters(RemovalProgress& progress, const char* caption);

// Shared steps.
// Deletes the file the uninstall entry's InfFile names and the same path ending in "PNF".
void DeleteUninstallEntryInf();
// The module's export, the USB devices, the device keys and the two spooler time-outs.
void RemoveSystemSide(UninstallModule& module);
// Deletes the leftover folder under the printer driver directory.
void DeleteLeftoverFolder();

}  // namespace driverkit
