// The names the uninstall modules build from the model token M and the language letter L: the
// short token T, the spooler objects, their files, and the registry keys cleaned up after a
// failing spooler call.
#pragma once

#include "sweeper/FixedText.h"

namespace sweeper {

extern const char kEnvironment[];  // "Windows NT x86"

struct SweepNames {
  PathText shortToken;       // first character of M, then M from its third character on
  PathText formMarker;       // "[" T "]"
  PathText driverName;       // "Quillon " M
  PathText monitorName;      // "Quillon Language Monitor " M
  PathText printProcessorName;
  PathText monitorFile;      // "MON" T ".dll"
  PathText printProcessorFile;
  PathText languageFile;     // T L ".dll"
  PathText gpdFile;
  PathText compiledGpdFile;
  PathText uiFile;
  PathText renderingFile;
  PathText iniFile;
  PathText uninstallKey;
  PathText driverKey;        // cleaned when the driver cannot be deleted
  PathText printerKey;       // likewise
  PathText monitorKey;       // cleaned when the monitor cannot be deleted
  PathText printProcessorKey;
};

SweepNames MakeSweepNames(const char* model, const char* language);

}  // namespace sweeper
