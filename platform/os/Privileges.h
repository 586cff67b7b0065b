// The seam's privilege and restart calls: the process token, one privilege enabled, and the
// request to restart the computer.
#pragma once

#include <cstdint>

namespace os {

using TokenHandle = uintptr_t;

constexpr uint32_t kTokenAdjustPrivileges = 0x20u;
constexpr uint32_t kTokenQuery = 0x8u;
constexpr uint32_t kSePrivilegeEnabled = 0x2u;
constexpr uint32_t kEwxReboot = 0x2u;
constexpr uint32_t kEwxForce = 0x4u;
constexpr uint32_t kErrorNotAllAssigned = 1300;
constexpr uint32_t kErrorPrivilegeNotHeld = 1314;

// A locally unique identifier of a privilege.
struct Luid {
  uint32_t low = 0;
  int32_t high = 0;
};

// The calling process's token.
bool OpenProcessToken(uint32_t access, TokenHandle& token);
bool LookupPrivilegeValueA(const char* system, const char* name, Luid& luid);
// Sets one privilege's attributes. Succeeds even when the privilege is not held; the last error
// then says kErrorNotAllAssigned, otherwise it is set to 0.
bool AdjustTokenPrivileges(TokenHandle token, const Luid& luid, uint32_t attributes);
bool CloseTokenHandle(TokenHandle token);
bool ExitWindowsEx(uint32_t flags, uint32_t reason);

}  // namespace os
