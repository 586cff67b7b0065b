// Whether the driver and its print processor are registered with the spooler.
#pragma once

#include <cstdint>

namespace driverkit {

// The driver "Quillon P-8" among the installed drivers, listed at `level` (3 or 4). A failing
// enumeration finds none; `listed`, when given, tells whether the enumeration succeeded.
bool DriverInstalled(uint32_t level, bool* listed = nullptr);
// The print processor "Quillon PRINT PROCESSOR P-8" among the installed ones.
bool PrintProcessorInstalled();

}  // namespace driverkit
