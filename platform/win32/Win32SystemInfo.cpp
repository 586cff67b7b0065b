// The seam's system folders and computer name on Windows.
#include "platform/os/SystemInfo.h"

#include <windows.h>

namespace os {

uint32_t GetWindowsDirectoryA(char* buffer, uint32_t size) { return ::GetWindowsDirectoryA(buffer, size); }

uint32_t GetSystemDirectoryA(char* buffer, uint32_t size) { return ::GetSystemDirectoryA(buffer, size); }

int GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

bool GetComputerNameA(char* buffer, uint32_t& size) {
  DWORD length = size;
  const BOOL ok = ::GetComputerNameA(buffer, &length);
  size = length;
  return ok != 0;
}

}  // namespace os
