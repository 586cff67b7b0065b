// The names of the driver's spooler objects, files and keys, built from the model and language.
#include "sweeper/SweepNames.h"

#include <cstring>

namespace sweeper {

// Passed to the spooler calls. The driver and print-processor key paths below spell the same
// environment literally, so the two must change together.
const char kEnvironment[] = "Windows NT x86";

namespace {

// Appends the parts in order. After the first part that does not fit, every later Append is
// refused, so the result is either whole or marked not fitting.
PathText Join(std::initializer_list<const char*> parts) {
  PathText text;
  for (const char* part : parts) text.Append(part);
  return text;
}

}  // namespace

// A null model or language reads as empty text. For model "P-8" and language "J": T is "P8",
// giving "[P8]", "MONP8.dll" and "P8J.dll". Model "AB" gives T "A", and an empty model gives an
// empty T and the marker "[]".
SweepNames MakeSweepNames(const char* model, const char* language) {
  const char* m = model ? model : "";
  const char* l = language ? language : "";
  SweepNames n;
  // "P-8" gives "P8"; a token shorter than three characters gives its first character only.
  const char first[2] = {m[0], '\0'};
  n.shortToken.Append(first);
  if (std::strlen(m) >= 3) n.shortToken.Append(m + 2);
  // Points into shortToken's own buffer, which stays unchanged while the joins below copy from it.
  const char* t = n.shortToken.c_str();
  n.formMarker = Join({"[", t, "]"});
  n.driverName = Join({"Quillon ", m});
  n.monitorName = Join({"Quillon Language Monitor ", m});
  n.printProcessorName = Join({"Quillon PRINT PROCESSOR ", m});
  n.monitorFile = Join({"MON", t, ".dll"});
  n.printProcessorFile = Join({"PRO", t, ".dll"});
  n.languageFile = Join({t, l, ".dll"});
  n.gpdFile = Join({t, l, ".GPD"});
  n.compiledGpdFile = Join({t, l, ".BUD"});
  n.uiFile = Join({"UI", t, ".dll"});
  n.renderingFile = Join({"UNI", t, ".dll"});
  n.iniFile = Join({"UI", t, ".INI"});
  // The full model text M names the keys and spooler objects; only the file names and form marker
  // use T.
  n.uninstallKey = Join({"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillon_", m});
  n.driverKey = Join({"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\Quillon ", m});
  n.printerKey = Join({"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\Quillon ", m});
  n.monitorKey = Join({"SYSTEM\\CurrentControlSet\\Control\\Print\\Monitors\\Quillon Language Monitor ", m});
  n.printProcessorKey = Join({"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Print Processors\\Quillon PRINT PROCESSOR ", m});
  return n;
}

}  // namespace sweeper
