// The NT 6 module's removal of the driver's OEM INF through SetupAPI.
#include "sweeper/OemInfRemoval.h"

#include "platform/os/SetupApi.h"
#include "platform/os/SystemInfo.h"
#include "sweeper/UninstallEntry.h"

namespace sweeper {

// The OEM INF named by the uninstall entry's InfFile (a path under the Windows folder's inf
// folder), removed through SetupAPI by its bare name.
void UninstallOemInf(const SweepNames& n) {
  if (!n.uninstallKey.Fits()) return;
  PathText infFile;
  if (!ReadUninstallInfFile(n.uninstallKey.c_str(), infFile)) return;
  PathText infFolder;
  const uint32_t length = os::GetWindowsDirectoryA(infFolder.data(), static_cast<uint32_t>(PathText::capacity()));
  if (length == 0 || length >= PathText::capacity()) return;
  infFolder.Adopt();
  infFolder.Append("\\inf\\");
  // The last (value length - folder length) characters: the file's bare name. A value no longer
  // than the folder names no file.
  if (!infFolder.Fits() || infFile.size() <= infFolder.size()) return;
  os::SetupUninstallOEMInfA(infFile.c_str() + infFolder.size(), os::kSuoiForceDelete);
}

}  // namespace sweeper
