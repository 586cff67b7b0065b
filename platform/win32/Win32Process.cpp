// The seam's WinExec on Windows.
#include "platform/os/Process.h"

#include <windows.h>

namespace os {

uint32_t WinExec(const char* commandLine, uint32_t showCommand) {
  return ::WinExec(commandLine, showCommand);
}

}  // namespace os
