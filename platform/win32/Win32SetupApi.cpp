// The seam's SetupAPI calls on Windows. SetupUninstallOEMInfA came with Windows XP: it is bound at
// run time so that the programs still load on Windows 2000.
#include "platform/os/SetupApi.h"

#include <windows.h>
#include <setupapi.h>

namespace os {
namespace {

// These casts turn the seam's opaque handles back into SetupAPI types.
HDEVINFO ToSet(DeviceInfoSet set) { return reinterpret_cast<HDEVINFO>(set); }
HINF ToInf(InfHandle inf) { return reinterpret_cast<HINF>(inf); }

// The SP_DEVINFO_DATA of the device at `index` of the set.
bool DeviceData(DeviceInfoSet set, const DeviceInfoData& device, SP_DEVINFO_DATA& data) {
  // The structure is zeroed and cbSize set first, because SetupAPI checks cbSize before filling
  // the structure in.
  data = SP_DEVINFO_DATA{};
  data.cbSize = sizeof(data);
  // The device is looked up again by its member index. A DeviceInfoData carries only that index,
  // so every call on a device goes back to the set.
  return ::SetupDiEnumDeviceInfo(ToSet(set), device.memberIndex, &data) != 0;
}

}  // namespace

// A null class GUID is passed, so flags and enumerator alone choose the devices.
// INVALID_HANDLE_VALUE is mapped to the seam's own invalid value.
DeviceInfoSet SetupDiGetClassDevsA(const char* enumerator, uint32_t flags) {
  HDEVINFO set = ::SetupDiGetClassDevsA(nullptr, enumerator, nullptr, flags);
  return set == INVALID_HANDLE_VALUE ? kInvalidDeviceInfoSet : reinterpret_cast<DeviceInfoSet>(set);
}

// Only the index is kept from a successful lookup; DeviceData rebuilds SP_DEVINFO_DATA from it
// later. Callers count index up from 0 until this returns false.
bool SetupDiEnumDeviceInfo(DeviceInfoSet set, uint32_t index, DeviceInfoData& device) {
  SP_DEVINFO_DATA data;
  data.cbSize = sizeof(data);
  if (!::SetupDiEnumDeviceInfo(ToSet(set), index, &data)) return false;
  device.memberIndex = index;
  return true;
}

// required is written even on failure, so a call with size 0 learns the buffer size for a second
// call. The property's registry type is not asked for.
bool SetupDiGetDeviceRegistryPropertyA(DeviceInfoSet set, const DeviceInfoData& device,
                                       uint32_t property, uint8_t* buffer, uint32_t size,
                                       uint32_t& required) {
  SP_DEVINFO_DATA data;
  if (!DeviceData(set, device, data)) return false;
  DWORD needed = 0;
  const BOOL ok = ::SetupDiGetDeviceRegistryPropertyA(ToSet(set), &data, property, nullptr, buffer,
                                                      size, &needed);
  required = needed;
  return ok != 0;
}

bool SetupDiRemoveDevice(DeviceInfoSet set, const DeviceInfoData& device) {
  SP_DEVINFO_DATA data;
  if (!DeviceData(set, device, data)) return false;
  return ::SetupDiRemoveDevice(ToSet(set), &data) != 0;
}

bool SetupDiDestroyDeviceInfoList(DeviceInfoSet set) {
  return ::SetupDiDestroyDeviceInfoList(ToSet(set)) != 0;
}

// Same two-call pattern: required reports the size needed for the list when buffer is too small.
bool SetupGetInfFileListA(const char* folder, uint32_t style, char* buffer, uint32_t size,
                          uint32_t& required) {
  DWORD needed = 0;
  const BOOL ok = ::SetupGetInfFileListA(folder, style, buffer, size, &needed);
  required = needed;
  return ok != 0;
}

// No error-line pointer is passed, so a parse failure gives only the invalid handle.
InfHandle SetupOpenInfFileA(const char* fileName, const char* infClass, uint32_t style) {
  HINF inf = ::SetupOpenInfFileA(fileName, infClass, style, nullptr);
  return inf == INVALID_HANDLE_VALUE ? kInvalidInfHandle : reinterpret_cast<InfHandle>(inf);
}

// The search context is discarded, so the result says only whether a matching line exists.
bool SetupFindFirstLineA(InfHandle inf, const char* section, const char* key) {
  INFCONTEXT context;
  return ::SetupFindFirstLineA(ToInf(inf), section, key, &context) != 0;
}

void SetupCloseInfFile(InfHandle inf) { ::SetupCloseInfFile(ToInf(inf)); }

// No source media path, no pointer to the file-name part and no required size are asked for;
// destination gets the copied INF's path.
bool SetupCopyOEMInfA(const char* sourceInf, uint32_t mediaType, uint32_t copyStyle,
                      char* destination, uint32_t size) {
  return ::SetupCopyOEMInfA(sourceInf, nullptr, mediaType, copyStyle, destination, size, nullptr,
                            nullptr) != 0;
}

// The function is looked up on every call, so this file has no load-time link to it, and the
// library is freed again before returning.
bool SetupUninstallOEMInfA(const char* infFileName, uint32_t flags) {
  using Uninstall = BOOL(WINAPI*)(PCSTR, DWORD, PVOID);
  HMODULE setupapi = ::LoadLibraryA("setupapi.dll");
  auto uninstall = setupapi ? reinterpret_cast<Uninstall>(
                                  reinterpret_cast<void*>(::GetProcAddress(setupapi, "SetupUninstallOEMInfA")))
                            : nullptr;
  BOOL removed = FALSE;
  // When the function cannot be bound, ERROR_PROC_NOT_FOUND stands as the last error.
  DWORD error = ERROR_PROC_NOT_FOUND;
  if (uninstall) {
    removed = uninstall(infFileName, flags, nullptr);
    // The error is taken before FreeLibrary, because FreeLibrary could change it. It is restored
    // below so the caller sees the uninstall's own error.
    error = ::GetLastError();
  }
  if (setupapi) ::FreeLibrary(setupapi);
  ::SetLastError(error);
  return removed != 0;
}

}  // namespace os
