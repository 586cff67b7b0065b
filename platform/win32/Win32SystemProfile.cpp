// The seam's system profile on Windows.
#include "platform/os/SystemProfile.h"

#include <windows.h>

namespace os {

bool WriteProfileStringA(const char* section, const char* key, const char* value) {
  return ::WriteProfileStringA(section, key, value) != 0;
}

}  // namespace os
