// The seam's resources of the running program: raw data found by its type name and number.
#pragma once

#include <cstdint>

namespace os {

using ResourceHandle = uintptr_t;

// The resource `id` of type `type` (e.g. "BIN") in the program's own file; 0 when it has none.
ResourceHandle FindResourceA(int id, const char* type);
// Its size in bytes.
uint32_t SizeofResource(ResourceHandle resource);
// Its bytes (Windows LoadResource and LockResource), valid while the program runs; null on failure.
const uint8_t* LoadResource(ResourceHandle resource);

}  // namespace os
