// Reading the uninstall entry's InfFile value.
#include "sweeper/UninstallEntry.h"

#include "platform/os/Registry.h"

namespace sweeper {

bool ReadUninstallInfFile(const char* uninstallKey, PathText& infFile) {
  os::RegKey key = 0;
  if (os::RegOpenKeyExA(os::kHkeyLocalMachine, uninstallKey, os::kKeyRead, key) != 0) return false;
  uint32_t size = static_cast<uint32_t>(PathText::capacity());
  uint32_t type = 0;
  const bool read = os::RegQueryValueExA(key, "InfFile", &type, reinterpret_cast<uint8_t*>(infFile.data()),
                                         &size) == 0;
  os::RegCloseKey(key);
  // A value that fills the buffer without its terminating zero would be cut: it names no file here.
  if (!read || (size == PathText::capacity() && infFile.data()[size - 1] != '\0')) {
    infFile.Invalidate();
    return false;
  }
  if (size < PathText::capacity()) infFile.data()[size] = '\0';
  infFile.Adopt();
  return true;
}

}  // namespace sweeper
