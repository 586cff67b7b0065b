// The seam's file system calls on the simulated file store: attributes, copies, deletion, folders
// made, searched and removed. Names found by a search come back as the store keeps them (in upper case).
#include "platform/os/FileSystem.h"

#include <cstring>
#include <set>

#include "platform/os/ErrorCodes.h"
#include "platform/os/Files.h"
#include "platform/sim/services/CallLog.h"
#include "platform/sim/services/FilePaths.h"

namespace sim {
namespace {

// Returned when the folder that should hold a target is missing, as against kErrorFileNotFound for
// a missing source or path.
constexpr uint32_t kErrorPathNotFound = 3;

std::string FolderPrefix(const std::string& key) {
  // "C:\A" becomes "C:\A\", "C:\" stays as it is, and an empty key stays empty, so it prefixes
  // every path.
  return key.empty() || key.back() == '\\' ? key : key + "\\";
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The entries directly inside the folder `key`, "." and ".." first.
std::vector<os::FindData> Entries(const FileState& store, const std::string& key) {
  const std::string prefix = FolderPrefix(key);
  // "." and ".." come first, then files in store order, then folders.
  std::vector<os::FindData> entries = {{".", os::kFileAttributeDirectory}, {"..", os::kFileAttributeDirectory}};
  // A set, so a subfolder reached by many paths is listed once, in sorted order.
  std::set<std::string> folders;
  auto addPath = [&](const std::string& path, bool isFile) {
    // Skips paths outside the folder and the folder's own prefix.
    if (!StartsWith(path, prefix) || path.size() == prefix.size()) return;
    const std::string rest = path.substr(prefix.size());
    const size_t slash = rest.find('\\');
    // With key "C:\A", the file "C:\A\B\F.TXT" leaves rest "B\F.TXT" and adds folder "B"; the
    // stored folder "C:\A\D" has no slash in its rest and adds folder "D".
    if (slash == std::string::npos && isFile) {
      entries.push_back({rest, store.readOnly.count(path) ? os::kFileAttributeReadOnly : os::kFileAttributeNormal});
    } else {
      folders.insert(rest.substr(0, slash));
    }
  };
  for (const auto& [path, bytes] : store.files) addPath(path, true);
  for (const std::string& path : store.folders) addPath(path, false);
  for (const std::string& folder : folders) entries.push_back({folder, os::kFileAttributeDirectory});
  return entries;
}

bool HoldsAnything(const FileState& store, const std::string& key) {
  const std::string prefix = FolderPrefix(key);
  // All keys that start with the prefix sort together from lower_bound, so checking the first key
  // at or after it is enough.
  auto file = store.files.lower_bound(prefix);
  if (file != store.files.end() && StartsWith(file->first, prefix)) return true;
  auto folder = store.folders.lower_bound(prefix);
  return folder != store.folders.end() && StartsWith(*folder, prefix);
}

}  // namespace
}  // namespace sim

namespace os {

bool SetFileAttributesA(const char* path, uint32_t attributes) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "SetFileAttributesA", {path, attributes})) return false;
  const std::string key = sim::PathKey(path ? path : "");
  // Only the read-only bit is kept, and only for files; for a folder the call succeeds and changes
  // nothing.
  if (m.files.files.count(key) != 0) {
    if ((attributes & kFileAttributeReadOnly) != 0) {
      m.files.readOnly.insert(key);
    } else {
      m.files.readOnly.erase(key);
    }
    return true;
  }
  return sim::IsFolder(m.files, key) || sim::FailLocked(m, kErrorFileNotFound);
}

bool DeleteFileA(const char* path) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "DeleteFileA", {path})) return false;
  const std::string key = sim::PathKey(path ? path : "");
  if (m.files.files.count(key) == 0) return sim::FailLocked(m, kErrorFileNotFound);
  // A read-only file cannot be deleted until SetFileAttributesA clears the bit.
  if (m.files.readOnly.count(key) != 0) return sim::FailLocked(m, kErrorAccessDenied);
  m.files.files.erase(key);
  return true;
}

bool RemoveDirectoryA(const char* path) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "RemoveDirectoryA", {path})) return false;
  const std::string key = sim::PathKey(path ? path : "");
  if (!sim::IsFolder(m.files, key)) return sim::FailLocked(m, kErrorFileNotFound);
  // Only an empty folder can be removed: any file or folder under the key stops it.
  if (sim::HoldsAnything(m.files, key)) return sim::FailLocked(m, kErrorDirNotEmpty);
  m.files.folders.erase(key);
  return true;
}

bool CopyFileA(const char* existingFile, const char* newFile, bool failIfExists) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "CopyFileA", {existingFile, newFile, failIfExists ? 1u : 0u})) return false;
  const std::string from = sim::FullPathKey(m.files, existingFile ? existingFile : "");
  const std::string to = sim::FullPathKey(m.files, newFile ? newFile : "");
  auto source = m.files.files.find(from);
  if (source == m.files.files.end()) return sim::FailLocked(m, kErrorFileNotFound);
  // The folder that holds the target must exist: "C:\NEW\A.TXT" needs "C:\NEW". A target with no
  // backslash fails the same way.
  const size_t slash = to.find_last_of('\\');
  if (slash == std::string::npos || !sim::IsFolder(m.files, to.substr(0, slash))) {
    return sim::FailLocked(m, sim::kErrorPathNotFound);
  }
  const bool exists = m.files.files.count(to) != 0;
  if (exists && failIfExists) return sim::FailLocked(m, kErrorFileExists);
  // A read-only target, or one set to fail writes, gives kErrorAccessDenied even when overwriting
  // is allowed.
  if (m.files.readOnly.count(to) != 0 || m.files.failingWrites.count(to) != 0) {
    return sim::FailLocked(m, kErrorAccessDenied);
  }
  // Overwrites the bytes; the target's read-only mark is not taken from the source.
  m.files.files[to] = source->second;
  return true;
}

uint32_t GetCurrentDirectoryA(char* buffer, uint32_t size) {
  sim::kernel::MachineGuard guard;
  const std::string& folder = guard.machine().files.currentDirectory;
  // With "C:\WORK" (7 characters), a size below 8 returns 8, the size needed with the null.
  // Otherwise 8 bytes are written and 7 is returned.
  if (buffer == nullptr || size < folder.size() + 1) return static_cast<uint32_t>(folder.size() + 1);
  std::memcpy(buffer, folder.c_str(), folder.size() + 1);
  return static_cast<uint32_t>(folder.size());
}

bool CreateDirectoryA(const char* path) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "CreateDirectoryA", {path})) return false;
  const std::string key = sim::FullPathKey(m.files, path ? path : "");
  if (sim::IsFolder(m.files, key) || m.files.files.count(key) != 0) return sim::FailLocked(m, kErrorAlreadyExists);
  const size_t slash = key.find_last_of('\\');
  // For "C:\X" the slash is at 2 after a drive letter, so a folder right under the drive root
  // needs no parent in the store.
  const bool driveRoot = slash == 2 && key[1] == ':';
  if (slash == std::string::npos || (!driveRoot && !sim::IsFolder(m.files, key.substr(0, slash)))) {
    return sim::FailLocked(m, sim::kErrorPathNotFound);
  }
  m.files.folders.insert(key);
  return true;
}

FindHandle FindFirstFileA(const char* pattern, FindData& data) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "FindFirstFileA", {pattern})) return kInvalidFindHandle;
  std::string key = sim::PathKey(pattern ? pattern : "");
  const size_t slash = key.find_last_of('\\');
  // Only a pattern ending in "\*.*" is accepted; anything else fails with kErrorInvalidParameter.
  if (slash == std::string::npos || key.substr(slash + 1) != "*.*") {
    sim::FailLocked(m, kErrorInvalidParameter);
    return kInvalidFindHandle;
  }
  key.resize(slash);
  if (!sim::IsFolder(m.files, key)) {
    sim::FailLocked(m, sim::kErrorPathNotFound);
    return kInvalidFindHandle;
  }
  std::vector<FindData> entries = sim::Entries(m.files, key);
  // Entries always holds "." and "..", so the first result is always ".".
  data = entries.front();
  entries.erase(entries.begin());
  const FindHandle find = m.system.nextHandle++;
  // The rest is kept for FindNextFileA, handed out in order, one per call.
  m.system.finds[find] = entries;
  return find;
}

bool FindNextFileA(FindHandle find, FindData& data) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  auto search = m.system.finds.find(find);
  if (search == m.system.finds.end()) return sim::FailLocked(m, kErrorInvalidHandle);
  // At the end of the list the search stays open and keeps answering kErrorNoMoreFiles until
  // FindClose.
  if (search->second.empty()) return sim::FailLocked(m, kErrorNoMoreFiles);
  data = search->second.front();
  search->second.erase(search->second.begin());
  return true;
}

bool FindClose(FindHandle find) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  return m.system.finds.erase(find) != 0 || sim::FailLocked(m, kErrorInvalidHandle);
}

}  // namespace os
