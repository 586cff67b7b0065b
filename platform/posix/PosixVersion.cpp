// The seam's Windows version on the host: the NT family (5.1), so the programs take the paths that
// ask device drivers rather than hardware.
#include "platform/os/Version.h"

namespace os {

uint32_t GetVersion() { return 0x0A280105u; }

}  // namespace os
