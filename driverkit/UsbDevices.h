// Removing the USB devices of the printer by their hardware id.
#pragma once

namespace driverkit {

// Removes every USB device whose hardware id starts with `prefix` (its first 21 characters,
// compared without regard to case). False when the device list cannot be had or a removal fails.
bool RemoveUsbDevices(const char* prefix);

}  // namespace driverkit
