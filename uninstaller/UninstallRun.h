// The uninstaller's removal: the ticked printers and, when every printer of the driver goes, the
// driver with its devices, keys, INF files and leftover folder, through the uninstall module of
// the operating system.
#pragma once

#include <string>
#include <vector>

#include "driverkit/RemovalProgress.h"

namespace uninstaller {

constexpr char kCaption[] = "Quillon P-8 uninstaller";

enum class UninstallEnd {
  kCloseWindow,  // "Uninstall completed!" was shown: the window closes
  kEndProgram,   // a failure was shown, or the restart was started
};

// `selected` are the ticked printers; `allSelected` is true when they are every printer of the
// driver (also when there is none), which takes the driver too. `driverPrinterCount` is the number
// of the driver's printers listed. Runs the status steps "Checking OS...", "Delete printers..."
// and "Delete printer driver...", asks for the restart when the driver went, and ends with
// "Uninstall completed!". Nothing is removed on systems before Windows 2000.
UninstallEnd RunUninstall(const std::vector<std::string>& selected, bool allSelected,
                          size_t driverPrinterCount, driverkit::RemovalProgress& progress);

}  // namespace uninstaller
