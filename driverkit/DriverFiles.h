// The driver's files an installation copies from the medium's driver folder, and the temporary
// copies it deletes once the spooler has its own. Copies and deletions report nothing.
#pragma once

#include <string>
#include <vector>

#include "driverkit/ComponentNames.h"

namespace driverkit {

// The monitor file into the system folder.
void CopyMonitorFile(const DriverComponentNames& names);
// The print processor file into the print processor folder.
void CopyPrintProcessorFile(const DriverComponentNames& names);
// The Unidrv modules into the printer driver folder, the five model files into it and into the
// Windows folder, then STDNAMES.GPD into the printer driver folder.
void CopyDriverFiles(const DriverComponentNames& names);
// The twelve temporary copies in the printer driver folder, in the order they are deleted.
std::vector<std::string> TemporaryCopies(const DriverComponentNames& names);
void DeleteTemporaryCopies(const DriverComponentNames& names);

}  // namespace driverkit
