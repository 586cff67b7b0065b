// Clearing the device keys: permission first, then the key tree.
#include "driverkit/DeviceKeys.h"

#include "driverkit/RegistryPermission.h"
#include "driverkit/RemovalNames.h"
#include "platform/os/RegistryAdmin.h"
#include "platform/os/SystemInfo.h"
#include "sweeper/FixedText.h"

namespace driverkit {
namespace {

// For a prefix "\\\\PC1" and a key "K" the grant path is "\\\\PC1\\HKLM\\K". "/PG:Everyone:Fc"
// reads, in ParsePermission's form, as grant mode, trustee Everyone and rights Fc. The grant is
// skipped when the path does not fit, but the deletion is always attempted.
void ClearDeviceKey(const sweeper::PathText& machinePrefix, const char* key) {
  sweeper::PathText grantPath;
  grantPath.Append(machinePrefix).Append("\\HKLM\\").Append(key);
  if (grantPath.Fits()) GrantKeyPermission(grantPath.c_str(), "/PG:Everyone:Fc");
  os::SHDeleteKeyA(os::kHkeyLocalMachine, key);
}

}  // namespace

// The USBPRINT and LPTENUM device keys are each granted, then deleted, in turn; a failure in one
// does not stop the other.
void ClearDeviceKeys() {
  sweeper::PathText computerName;
  uint32_t size = static_cast<uint32_t>(sweeper::PathText::capacity());
  // The computer name is written into the text's own buffer, up to its capacity; on failure the
  // name is invalidated instead of adopted.
  if (os::GetComputerNameA(computerName.data(), size)) {
    computerName.Adopt();
  } else {
    computerName.Invalidate();
  }
  // A machine prefix of "\\\\" plus the computer name is the form ParseKeyPath takes as a remote
  // machine, so the grant names this computer's key by its full remote path.
  sweeper::PathText machinePrefix("\\\\");
  machinePrefix.Append(computerName);
  ClearDeviceKey(machinePrefix, kUsbprintDeviceKey);
  ClearDeviceKey(machinePrefix, kLptenumDeviceKey);
}

}  // namespace driverkit
