// How Windows tells device names apart: "\\.\COM10" and "com10" name the same device.
#pragma once

#include <string>

namespace common {

// The device name in upper case without a leading "\\.\".
std::string DeviceNameKey(const std::string& name);

}  // namespace common
