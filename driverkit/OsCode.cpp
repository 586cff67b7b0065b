// The operating system code from the Windows version.
#include "driverkit/OsCode.h"

#include "platform/os/Version.h"

namespace driverkit {

// When the version query fails the result is 2003, so nothing is installed or removed.
int OsCode() {
  os::OsVersionInfo version;
  if (!os::GetVersionExA(version)) return 2003;
  const uint32_t major = version.majorVersion;
  const uint32_t minor = version.minorVersion;
  // On the 9x family, minor 0 gives 2000, minor 10 gives 2001 and minor 90 gives 2002.
  if (version.platformId == os::kVerPlatformWin32Windows) {
    if (minor < 10) return 2000;
    return minor < 90 ? 2001 : 2002;
  }
  if (version.platformId != os::kVerPlatformWin32Nt || major <= 4) return 2003;
  if (major == 5) {
    if (minor == 0) return 2004;
    return minor == 1 ? 2005 : 2006;
  }
  if (major == 6 && minor == 0) return 2007;
  if (major == 6 && minor == 1) return 2009;
  // Any NT version from 6.2 on lands here: 6.2 gives 2004, which UsesNt6Module treats as the
  // Windows 2000/XP module.
  return 2004;
}

// 2007 and 2009 are the only codes OsCode gives above 2006.
bool UsesNt6Module(int code) { return code > 2006; }

// This rejects 2003 and the 9x codes 2000 to 2002.
bool IsSupportedForRemoval(int code) { return code > 2003; }

}  // namespace driverkit
