// The uninstall entry's InfFile value: the path of the driver's OEM INF.
#pragma once

#include "sweeper/FixedText.h"

namespace sweeper {

// Reads InfFile of the key `uninstallKey` (under HKEY_LOCAL_MACHINE) into a 256-character buffer.
// False when the key or value is missing, or the value does not fit with its terminating zero.
bool ReadUninstallInfFile(const char* uninstallKey, PathText& infFile);

}  // namespace sweeper
