// The seam's SetupAPI calls on the simulated machine: device sets over the device tree in the
// registry, and the INF files of the Windows folder's inf subfolder in the file store.
#include "platform/os/SetupApi.h"

#include <cstring>

#include "platform/common/AsciiCase.h"
#include "platform/os/ErrorCodes.h"
#include "platform/sim/SimSystem.h"
#include "platform/sim/services/CallLog.h"
#include "platform/sim/services/DeviceTree.h"
#include "platform/sim/services/FilePaths.h"
#include "platform/sim/services/InfText.h"
#include "platform/sim/services/RegistryTree.h"

namespace sim {
namespace {

// The default folder for INF lookups and OEM copies: the simulated Windows directory followed by
// \inf.
std::string InfFolder() { return std::string(kSimWindowsDirectory) + "\\inf"; }

// A device of an open set, by its place in the set: its key path, or false.
bool SetMember(kernel::Machine& m, os::DeviceInfoSet set, uint32_t index, std::vector<std::string>& keyPath) {
  auto found = m.system.deviceSets.find(set);
  if (found == m.system.deviceSets.end() || index >= found->second.size()) return false;
  // The set holds joined path strings taken when it was built, so a member keeps its path even
  // after its device is removed.
  keyPath = SplitPath(found->second[index]);
  return true;
}

std::string JoinPath(const std::vector<std::string>& parts) {
  std::string path;
  // Joins the parts with backslashes and no leading separator; for example, {"A","B"} gives "A\B".
  for (const std::string& part : parts) path += (path.empty() ? "" : "\\") + part;
  return path;
}

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  // The size test comes first, so a tail longer than the text gives false and substr is never
  // called out of range.
  return text.size() >= tail.size() && common::EqualsNoCase(text.substr(text.size() - tail.size()), tail);
}

}  // namespace
}  // namespace sim

namespace os {

DeviceInfoSet SetupDiGetClassDevsA(const char* enumerator, uint32_t flags) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "SetupDiGetClassDevsA", {enumerator, flags})) return kInvalidDeviceInfoSet;
  // Only sets over all classes are supported. Without kDigcfAllClasses the call fails with invalid
  // parameter.
  if ((flags & kDigcfAllClasses) == 0) {
    sim::FailLocked(m, kErrorInvalidParameter);
    return kInvalidDeviceInfoSet;
  }
  std::vector<std::string> members;
  // A null enumerator is passed as empty. The members are a snapshot of the device tree's key
  // paths at this moment.
  for (const sim::devicetree::Device& device : sim::devicetree::Devices(m, enumerator ? enumerator : "")) {
    members.push_back(sim::JoinPath(device.keyPath));
  }
  // Set handles come from the same machine-wide counter as tokens, printer handles, INF handles
  // and security allocations, so they never collide with those.
  const DeviceInfoSet set = m.system.nextHandle++;
  m.system.deviceSets[set] = members;
  return set;
}

bool SetupDiEnumDeviceInfo(DeviceInfoSet set, uint32_t index, DeviceInfoData& device) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  // Enumeration only checks the index and stores it as memberIndex; later calls look the member up
  // again by that index.
  if (!sim::BeginCallLocked(m, "SetupDiEnumDeviceInfo", {index})) return false;
  auto found = m.system.deviceSets.find(set);
  if (found == m.system.deviceSets.end()) return sim::FailLocked(m, kErrorInvalidHandle);
  // An index at or past the end gives kErrorNoMoreItems, which ends the usual enumeration loop.
  if (index >= found->second.size()) return sim::FailLocked(m, kErrorNoMoreItems);
  device.memberIndex = index;
  return true;
}

bool SetupDiGetDeviceRegistryPropertyA(DeviceInfoSet set, const DeviceInfoData& device,
                                       uint32_t property, uint8_t* buffer, uint32_t size,
                                       uint32_t& required) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "SetupDiGetDeviceRegistryPropertyA", {device.memberIndex, property, size})) {
    return false;
  }
  std::vector<std::string> keyPath;
  // An unknown set or an out-of-range member index also reports no more items.
  if (!sim::SetMember(m, set, device.memberIndex, keyPath)) return sim::FailLocked(m, kErrorNoMoreItems);
  sim::KeyNode* key = sim::Walk(m.registry.localMachine, keyPath, false);
  // Only the hardware ID is served, read from the device key's HardwareID value. Any other
  // property, or a device whose key is gone, fails with invalid data.
  sim::NamedValue* value = key && property == kSpdrpHardwareId ? key->Find("HardwareID") : nullptr;
  if (!value) return sim::FailLocked(m, 13);  // ERROR_INVALID_DATA: the device has no such property
  // required is set before the size check. For example, a 20-byte value queried with size 0 fails
  // with insufficient buffer but leaves required at 20.
  required = static_cast<uint32_t>(value->value.data.size());
  if (buffer == nullptr || size < required) return sim::FailLocked(m, kErrorInsufficientBuffer);
  std::memcpy(buffer, value->value.data.data(), required);
  return true;
}

bool SetupDiRemoveDevice(DeviceInfoSet set, const DeviceInfoData& device) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  std::vector<std::string> keyPath;
  // The member is looked up before the call is recorded, but the result is used only after
  // recording succeeds.
  const bool known = sim::SetMember(m, set, device.memberIndex, keyPath);
  if (!sim::BeginCallLocked(m, "SetupDiRemoveDevice", {device.memberIndex})) return false;
  // Removing a device that is already gone from the tree also fails as no more items.
  if (!known || !sim::devicetree::Remove(m, keyPath)) return sim::FailLocked(m, kErrorNoMoreItems);
  return true;
}

// Returns true as soon as either table held the handle. Only when neither did does FailLocked set
// invalid handle and supply the false result.
bool SetupDiDestroyDeviceInfoList(DeviceInfoSet set) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "SetupDiDestroyDeviceInfoList", {})) return false;
  // Device sets and interface sets (DeviceInterfacesApi.cpp) share the handle space.
  return m.system.deviceSets.erase(set) != 0 || m.system.notifications.interfaceSets.erase(set) != 0 ||
         sim::FailLocked(m, kErrorInvalidHandle);
}

bool SetupGetInfFileListA(const char* folder, uint32_t style, char* buffer, uint32_t size,
                          uint32_t& required) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "SetupGetInfFileListA", {folder, style, size})) return false;
  // Without a folder the default inf folder is listed. PathKey turns the prefix into the file
  // store's key form so the comparison below matches.
  const std::string prefix = sim::PathKey(folder ? folder : sim::InfFolder()) + "\\";
  std::string list;
  for (const auto& [path, bytes] : m.files.files) {
    if (path.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string name = path.substr(prefix.size());
    // Only direct children ending in .INF, in any case, are listed. Files in deeper subfolders are
    // skipped.
    if (name.find('\\') == std::string::npos && sim::EndsWithNoCase(name, ".INF")) list += name + '\0';
  }
  // The list is double-null-terminated: each name ends with a null and one more null closes the
  // list. An empty folder therefore needs 1 byte.
  list += '\0';
  required = static_cast<uint32_t>(list.size());
  // A null buffer is a size query that succeeds with required set. A buffer that is too small
  // fails with insufficient buffer.
  if (buffer == nullptr || size < required) {
    return buffer == nullptr ? true : sim::FailLocked(m, kErrorInsufficientBuffer);
  }
  std::memcpy(buffer, list.data(), list.size());
  return true;
}

InfHandle SetupOpenInfFileA(const char* fileName, const char* infClass, uint32_t style) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "SetupOpenInfFileA", {fileName, infClass, style})) return kInvalidInfHandle;
  std::string path = fileName ? fileName : "";
  // A bare file name is looked for in the inf folder. A name containing any backslash is used as
  // given.
  if (path.find('\\') == std::string::npos) path = sim::InfFolder() + "\\" + path;
  if (m.files.files.count(sim::PathKey(path)) == 0) {
    sim::FailLocked(m, kErrorFileNotFound);
    return kInvalidInfHandle;
  }
  const InfHandle inf = m.system.nextHandle++;
  // The handle keeps only the file's path key. The text is read again on each SetupFindFirstLineA.
  m.system.infFiles[inf] = sim::PathKey(path);
  return inf;
}

bool SetupFindFirstLineA(InfHandle inf, const char* section, const char* key) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "SetupFindFirstLineA", {section, key})) return false;
  auto open = m.system.infFiles.find(inf);
  if (open == m.system.infFiles.end()) return sim::FailLocked(m, kErrorInvalidHandle);
  auto file = m.files.files.find(open->second);
  // A file removed after opening reads as empty text, so the search ends in line not found, not
  // invalid handle.
  const std::string text = file == m.files.files.end() ? "" : std::string(file->second.begin(), file->second.end());
  if (!sim::InfSectionHasKey(text, section ? section : "", key ? key : "")) {
    return sim::FailLocked(m, kErrorLineNotFound);
  }
  return true;
}

void SetupCloseInfFile(InfHandle inf) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  // The call is recorded but its result is not checked. Closing an unknown handle erases nothing.
  sim::RecordCallLocked(m, "SetupCloseInfFile", {});
  m.system.infFiles.erase(inf);
}

bool SetupCopyOEMInfA(const char* sourceInf, uint32_t mediaType, uint32_t copyStyle,
                      char* destination, uint32_t size) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "SetupCopyOEMInfA", {sourceInf, mediaType, copyStyle, size})) return false;
  auto source = m.files.files.find(sim::FullPathKey(m.files, sourceInf ? sourceInf : ""));
  // A source missing from the file store fails with file not found before any name is chosen or
  // any file is written.
  if (source == m.files.files.end()) return sim::FailLocked(m, kErrorFileNotFound);
  // An OEM INF with the same text is the same package: it is reused, not copied again.
  std::string name;
  for (const auto& [path, bytes] : m.files.files) {
    const std::string folder = sim::PathKey(sim::InfFolder()) + "\\OEM";
    // Matches files under the inf folder whose key starts with OEM and ends in .INF, so PNF copies
    // are never matched. If several files have equal bytes, the last match wins.
    if (path.compare(0, folder.size(), folder) == 0 && sim::EndsWithNoCase(path, ".INF") && bytes == source->second) {
      // The number is the part between the OEM prefix and the four-character extension. For
      // example, a key ending in OEM7.INF gives oem7.inf.
      name = "oem" + path.substr(folder.size(), path.size() - folder.size() - 4) + ".inf";
    }
  }
  const bool existed = !name.empty();
  // With no match, the first free oemN.inf counting up from 0 is used. For example, with oem0.inf
  // and oem1.inf present, the name is oem2.inf.
  for (int n = 0; name.empty(); ++n) {
    const std::string candidate = "oem" + std::to_string(n) + ".inf";
    if (m.files.files.count(sim::PathKey(sim::InfFolder() + "\\" + candidate)) == 0) name = candidate;
  }
  const std::string path = sim::InfFolder() + "\\" + name;
  // The destination must hold the full path plus its null. This is checked before any file is
  // written, so a buffer that is too small copies nothing.
  if (destination == nullptr || size < path.size() + 1) return sim::FailLocked(m, kErrorInsufficientBuffer);
  std::memcpy(destination, path.c_str(), path.size() + 1);
  // A reused package is not copied again. With kSpCopyNoOverwrite the call fails with file exists,
  // although the destination already holds the existing name.
  if (existed) return (copyStyle & kSpCopyNoOverwrite) == 0 || sim::FailLocked(m, kErrorFileExists);
  const std::vector<uint8_t> text = source->second;
  m.files.files[sim::PathKey(path)] = text;
  // A PNF file with the same bytes is written beside the INF. SetupUninstallOEMInfA removes the
  // two together.
  m.files.files[sim::PathKey(path.substr(0, path.size() - 4) + ".PNF")] = text;
  return true;
}

bool SetupUninstallOEMInfA(const char* infFileName, uint32_t flags) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "SetupUninstallOEMInfA", {infFileName, flags})) return false;
  const std::string name = infFileName ? infFileName : "";
  const std::string key = sim::PathKey(sim::InfFolder() + "\\" + name);
  // Only a bare file name in the inf folder is accepted. A name with a path, an empty name or an
  // absent file fails as not found.
  if (name.empty() || name.find('\\') != std::string::npos || m.files.files.count(key) == 0) {
    return sim::FailLocked(m, kErrorFileNotFound);
  }
  m.files.files.erase(key);
  // The matching PNF is erased when the name ends in .INF. If no PNF exists, the erase simply
  // removes nothing.
  if (sim::EndsWithNoCase(key, ".INF")) m.files.files.erase(key.substr(0, key.size() - 4) + ".PNF");
  return true;
}

}  // namespace os
