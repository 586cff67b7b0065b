// The uninstall modules' one sequence: the driver's forms, driver, language monitor and print
// processor taken out of the spooler (their keys deleted directly when the spooler refuses), the
// spooler restarted, the driver's files deleted, with the OEM INF step of the NT 6 module, and the
// uninstall entry deleted.
#pragma once

#include <cstdint>

#include "sweeper/SweepNames.h"

namespace sweeper {

// The NT 6 module's extra step (UninstallOemInf), or null for none.
using OemInfStep = void (*)(const SweepNames& names);

// Runs every step whatever the earlier ones did; returns the status of deleting the uninstall key
// (0 when it was deleted, otherwise the registry's error code).
int32_t SweepSpoolerSide(const char* model, const char* language, OemInfStep oemInf);

}  // namespace sweeper
