// The seam's resources for the host tools: a host program carries none.
#include "platform/os/Resources.h"

namespace os {

ResourceHandle FindResourceA(int /*id*/, const char* /*type*/) { return 0; }
uint32_t SizeofResource(ResourceHandle /*resource*/) { return 0; }
const uint8_t* LoadResource(ResourceHandle /*resource*/) { return nullptr; }

}  // namespace os
