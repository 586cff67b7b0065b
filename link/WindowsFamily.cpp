// Which family of Windows the program runs on, from the value of GetVersion.
#include "link/WindowsFamily.h"

namespace printerlink {

bool IsWindows9xFamily(uint32_t version) {
  const uint32_t major = version & 0xFFu;
  if (version & 0x80000000u) return major >= 4 || ((version >> 16) & 0x7FFFu) == 0;
  return (version >> 16) == 0;
}

}  // namespace printerlink
