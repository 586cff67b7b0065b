// The seam's way of starting a command line (WinExec), not waited for.
#pragma once

#include <cstdint>

namespace os {

constexpr uint32_t kSwHide = 0;

// Returns a value above 31 when the command was started.
uint32_t WinExec(const char* commandLine, uint32_t showCommand);

}  // namespace os
