// The walk over the present USB device interfaces.
#include "link/UsbInterfaceScan.h"

#include <vector>

#include "platform/os/DeviceInterfaces.h"
#include "platform/os/DeviceIo.h"
#include "platform/os/LastError.h"

namespace printerlink {

namespace {

constexpr uint32_t kFirstPassEnd = 8;
// Where the walk gives up on an enumeration that fails without ever reporting its end.
constexpr uint32_t kLastPassEnd = 1u << 16;

// The device path of the interface at `index`: false when the enumeration reported no more items
// (`ended` set) or failed otherwise.
bool InterfacePath(os::DeviceInfoSet set, uint32_t index, std::string& path, bool& ended) {
  os::DeviceInterfaceData data;
  if (!os::SetupDiEnumDeviceInterfaces(set, os::kGuidDevinterfaceUsbDevice, index, data)) {
    ended = os::GetLastError() == os::kErrorNoMoreItems;
    return false;
  }
  uint32_t required = 0;
  os::SetupDiGetDeviceInterfaceDetailA(set, data, nullptr, 0, required);
  if (required == 0) return false;
  std::vector<char> buffer(required);
  if (!os::SetupDiGetDeviceInterfaceDetailA(set, data, buffer.data(), required, required)) return false;
  path.assign(buffer.data());
  return true;
}

}  // namespace

void ScanUsbInterfaces(const UsbInterfaceVisitor& visit) {
  const os::DeviceInfoSet set =
      os::SetupDiGetClassDevsA(os::kGuidDevinterfaceUsbDevice, os::kDigcfPresent | os::kDigcfDeviceInterface);
  if (set == os::kInvalidDeviceInfoSet) return;
  bool ended = false;
  uint32_t index = 0;
  for (uint32_t passEnd = kFirstPassEnd; !ended && passEnd <= kLastPassEnd; passEnd *= 2) {
    bool accepted = false;
    for (; index < passEnd && !ended; ++index) {
      std::string path;
      if (InterfacePath(set, index, path, ended) && visit(path)) accepted = true;
    }
    if (accepted) break;
  }
  os::SetupDiDestroyDeviceInfoList(set);
}

bool ProbeUsbDevice(const std::string& devicePath) {
  const os::Handle device = os::CreateFileA(devicePath.c_str(), os::kGenericRead | os::kGenericWrite,
                                            os::kFileShareRead | os::kFileShareWrite, os::kOpenExisting, 0);
  if (device == os::kInvalidHandleValue) return false;
  os::CloseHandle(device);
  return true;
}

}  // namespace printerlink
