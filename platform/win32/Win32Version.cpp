// The seam's view of the Windows version on Windows.
#include "platform/os/Version.h"

#include <windows.h>

namespace os {

uint32_t GetVersion() { return ::GetVersion(); }

bool GetVersionExA(OsVersionInfo& info) {
  OSVERSIONINFOA version = {};
  version.dwOSVersionInfoSize = sizeof(version);  // 148 bytes
  if (!::GetVersionExA(&version)) return false;
  info.majorVersion = version.dwMajorVersion;
  info.minorVersion = version.dwMinorVersion;
  info.buildNumber = version.dwBuildNumber;
  info.platformId = version.dwPlatformId;
  return true;
}

}  // namespace os
