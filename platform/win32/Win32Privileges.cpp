// The seam's privilege and restart calls on Windows.
#include "platform/os/Privileges.h"

#include <windows.h>

namespace os {

// The token argument is written only on success. A token opened here is given back through
// CloseTokenHandle.
bool OpenProcessToken(uint32_t access, TokenHandle& token) {
  HANDLE opened = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), access, &opened)) return false;
  token = reinterpret_cast<TokenHandle>(opened);
  return true;
}

// The LUID is split into its low and high halves so the seam's Luid carries no Windows type. luid
// is left untouched when the name is not found.
bool LookupPrivilegeValueA(const char* system, const char* name, Luid& luid) {
  LUID found;
  if (!::LookupPrivilegeValueA(system, name, &found)) return false;
  luid.low = found.LowPart;
  luid.high = found.HighPart;
  return true;
}

// Exactly one privilege is set. FALSE leaves the token's other privileges as they are, and no
// previous state is asked for. Windows can report success even when the privilege was not
// assigned, and the last error then says so.
bool AdjustTokenPrivileges(TokenHandle token, const Luid& luid, uint32_t attributes) {
  TOKEN_PRIVILEGES privileges;
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Luid.LowPart = luid.low;
  privileges.Privileges[0].Luid.HighPart = luid.high;
  privileges.Privileges[0].Attributes = attributes;
  return ::AdjustTokenPrivileges(reinterpret_cast<HANDLE>(token), FALSE, &privileges, 0, nullptr,
                                 nullptr) != 0;
}

bool CloseTokenHandle(TokenHandle token) { return ::CloseHandle(reinterpret_cast<HANDLE>(token)) != 0; }

bool ExitWindowsEx(uint32_t flags, uint32_t reason) { return ::ExitWindowsEx(flags, reason) != 0; }

}  // namespace os
