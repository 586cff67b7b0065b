// The one export of an uninstall module; the build chooses which: P8_SWEEPER_VARIANT 6 gives
// Sweeper6's RemoveFromVISTA, 5 gives Sweeper5's RemoveFromWin2k.
#include "sweeper/exports/SweeperExports.h"

#include "sweeper/OemInfRemoval.h"
#include "sweeper/SpoolerSweep.h"

#if P8_SWEEPER_VARIANT == 6
extern "C" int32_t SWEEPER_CDECL RemoveFromVISTA(const char* model, const char* language) {
  return sweeper::SweepSpoolerSide(model, language, sweeper::UninstallOemInf);
}
#elif P8_SWEEPER_VARIANT == 5
extern "C" int32_t SWEEPER_CDECL RemoveFromWin2k(const char* model, const char* language) {
  return sweeper::SweepSpoolerSide(model, language, nullptr);
}
#else
#error "P8_SWEEPER_VARIANT must be 5 or 6"
#endif
