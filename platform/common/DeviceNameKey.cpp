// How Windows tells device names apart.
#include "platform/common/DeviceNameKey.h"

#include "platform/common/AsciiCase.h"

namespace common {

std::string DeviceNameKey(const std::string& name) {
  std::string key = UpperAscii(name);
  const std::string local = "\\\\.\\";
  if (key.compare(0, local.size(), local) == 0) key.erase(0, local.size());
  return key;
}

}  // namespace common
