// The seam's view of the Windows version on Windows.
#include "platform/os/Version.h"

#include <windows.h>

namespace os {

uint32_t GetVersion() { return ::GetVersion(); }

}  // namespace os
