// The spooler's enumerations on Windows, shared by its calls: a size query, then the data into a
// buffer four times that size (the spooler's list may grow between the two calls).
#pragma once

#include <windows.h>

#include <vector>

namespace os {

template <typename Enumerate>
bool EnumerateInto(std::vector<BYTE>& buffer, DWORD& count, Enumerate enumerate) {
  DWORD needed = 0;
  count = 0;
  if (!enumerate(nullptr, 0, &needed, &count) && ::GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
    return false;
  }
  buffer.assign(needed * 4 + 1, 0);
  return enumerate(buffer.data(), static_cast<DWORD>(buffer.size()), &needed, &count) != 0;
}

}  // namespace os
