// The seam's last-error calls: the error code of the calling thread's last failed call, and the
// system's own text for a code.
#pragma once

#include <cstdint>
#include <string>

#include "platform/os/ErrorCodes.h"

namespace os {

uint32_t GetLastError();
void SetLastError(uint32_t code);

// The system's message for `code` (Windows FormatMessage from the system table), without its line
// end; empty when the system has none.
std::string FormatSystemMessage(uint32_t code);

}  // namespace os
