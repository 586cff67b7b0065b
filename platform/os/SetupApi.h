// The seam's SetupAPI calls: device information sets with their hardware ids, device removal, and
// the system's INF files (listing, reading one line, OEM INF copy and removal).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/os/ErrorCodes.h"

namespace os {

using DeviceInfoSet = uintptr_t;
using InfHandle = uintptr_t;
constexpr DeviceInfoSet kInvalidDeviceInfoSet = ~static_cast<uintptr_t>(0);
constexpr InfHandle kInvalidInfHandle = ~static_cast<uintptr_t>(0);

constexpr uint32_t kDigcfAllClasses = 0x4u;
constexpr uint32_t kSpdrpHardwareId = 0x1u;
constexpr uint32_t kInfStyleOldNt = 0x1u;
constexpr uint32_t kInfStyleWin4 = 0x2u;
constexpr uint32_t kSuoiForceDelete = 0x1u;

constexpr uint32_t kErrorLineNotFound = 0xE0000102u;

// One device of a set, as SP_DEVINFO_DATA names it: its place in the set.
struct DeviceInfoData {
  uint32_t memberIndex = 0;
};

// SetupDiGetClassDevsA with no class: the devices of `enumerator`; kInvalidDeviceInfoSet on failure.
DeviceInfoSet SetupDiGetClassDevsA(const char* enumerator, uint32_t flags);
bool SetupDiEnumDeviceInfo(DeviceInfoSet set, uint32_t index, DeviceInfoData& device);
// A property read into `buffer` (`size` bytes); the hardware id is a multi-string.
bool SetupDiGetDeviceRegistryPropertyA(DeviceInfoSet set, const DeviceInfoData& device,
                                       uint32_t property, uint8_t* buffer, uint32_t size,
                                       uint32_t& required);
bool SetupDiRemoveDevice(DeviceInfoSet set, const DeviceInfoData& device);
bool SetupDiDestroyDeviceInfoList(DeviceInfoSet set);

// SetupGetInfFileListA over `folder` (null: the system INF folder): with `buffer` null or too
// small, gives only the size in characters of the multi-string of names.
bool SetupGetInfFileListA(const char* folder, uint32_t style, char* buffer, uint32_t size,
                          uint32_t& required);
InfHandle SetupOpenInfFileA(const char* fileName, const char* infClass, uint32_t style);
// True when `section` has a line with `key`.
bool SetupFindFirstLineA(InfHandle inf, const char* section, const char* key);
void SetupCloseInfFile(InfHandle inf);

constexpr uint32_t kSpostPath = 1;
constexpr uint32_t kSpCopyNoOverwrite = 0x8u;
// SetupCopyOEMInfA with no source media location: copies `sourceInf` into the system INF folder
// under a new oemN.inf name, whose full path goes into `destination` (`size` characters). When an
// equal OEM INF is there already and `copyStyle` forbids overwriting, fails with kErrorFileExists
// and gives that one's path.
bool SetupCopyOEMInfA(const char* sourceInf, uint32_t mediaType, uint32_t copyStyle,
                      char* destination, uint32_t size);

// Removes an OEM INF (and its .PNF) from the system INF folder. Windows XP and later only: the
// Windows implementation binds it at run time and fails with kErrorProcNotFound where it is missing.
bool SetupUninstallOEMInfA(const char* infFileName, uint32_t flags);

}  // namespace os
