// The NT 6 module's extra step: the OEM INF that the uninstall entry's InfFile names (a path in the
// Windows folder's inf folder) removed through SetupAPI by its bare name, forcibly.
#pragma once

#include "sweeper/SweepNames.h"

namespace sweeper {

void UninstallOemInf(const SweepNames& names);

}  // namespace sweeper
