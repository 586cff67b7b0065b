// Clearing the printer's device keys under the system's Enum key, which the system protects.
#pragma once

namespace driverkit {

// Grants Everyone full control on the USBPRINT device key (named with this computer's name) and
// deletes its tree, then the same for the LPTENUM device key. Failures are passed over.
void ClearDeviceKeys();

}  // namespace driverkit
