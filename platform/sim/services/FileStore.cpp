// The simulated file store and the seam's file calls and program path over it.
#include "platform/sim/SimFiles.h"

#include "platform/common/AsciiCase.h"
#include "platform/os/Files.h"
#include "platform/os/ProgramFolder.h"
#include "platform/sim/SimSystem.h"
#include "platform/sim/kernel/Machine.h"
#include "platform/sim/services/FilePaths.h"

namespace sim {

// Windows paths name one file whatever their case and whichever slash separates their parts.
std::string PathKey(const std::string& path) {
  // Only ASCII case and slashes are normalised, so "c:/p-8/a.txt" becomes "C:\\P-8\\A.TXT". "."
  // and ".." parts and doubled separators are kept and give different keys.
  std::string key = common::UpperAscii(path);
  for (char& c : key) {
    if (c == '/') c = '\\';
  }
  return key;
}

std::set<std::string> SystemFolders() {
  std::set<std::string> folders;
  for (const char* folder : {kSimWindowsDirectory, kSimSystemDirectory, kSimPrinterDriverDirectory,
                             kSimPrintProcessorDirectory}) {
    folders.insert(PathKey(folder));
  }
  folders.insert(PathKey(std::string(kSimWindowsDirectory) + "\\inf"));
  folders.insert(PathKey(std::string(kSimPrinterDriverDirectory) + "\\3"));
  return folders;
}

std::string FullPathKey(const FileState& store, const std::string& path) {
  // A path is absolute when its second character is ':' or it begins with a slash. Otherwise it is
  // joined to currentDirectory, so "a.txt" with "C:\\P-8" gives "C:\\P-8\\A.TXT".
  const bool absolute = (path.size() >= 2 && path[1] == ':') || (!path.empty() && (path[0] == '\\' || path[0] == '/'));
  return PathKey(absolute ? path : store.currentDirectory + "\\" + path);
}

bool IsFolder(const FileState& store, const std::string& key) {
  // The trailing backslash keeps "C:\\A" from matching "C:\\AB\\x". Keys are sorted, so if any key
  // starts with the prefix, lower_bound finds one.
  std::string prefix = key.empty() || key.back() == '\\' ? key : key + "\\";
  auto next = store.files.lower_bound(prefix);
  if (next != store.files.end() && next->first.compare(0, prefix.size(), prefix) == 0) return true;
  if (store.folders.count(key) != 0) return true;
  // A folder made below this key also makes it a folder.
  auto folder = store.folders.lower_bound(prefix);
  return folder != store.folders.end() && folder->compare(0, prefix.size(), prefix) == 0;
}

namespace {

// Callers must already hold a MachineGuard.
FileState& Store() { return kernel::MachineLocked().files; }

}  // namespace

void PutFolder(const std::string& path) {
  kernel::MachineGuard guard;
  Store().folders.insert(PathKey(path));
}

void PutFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  kernel::MachineGuard guard;
  // This overwrites any existing file, and its read-only and failing-write marks stay as they
  // were.
  Store().files[PathKey(path)] = bytes;
}

void PutTextFile(const std::string& path, const std::string& text) {
  PutFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<uint8_t>> FileBytes(const std::string& path) {
  kernel::MachineGuard guard;
  // The path goes through PathKey only, so a relative path is not resolved against
  // currentDirectory; the os calls below behave the same way.
  auto found = Store().files.find(PathKey(path));
  if (found == Store().files.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> FileText(const std::string& path) {
  std::optional<std::vector<uint8_t>> bytes = FileBytes(path);
  if (!bytes) return std::nullopt;
  // Bytes become characters one for one, with no change of encoding.
  return std::string(bytes->begin(), bytes->end());
}

void SetReadOnly(const std::string& path, bool readOnly) {
  kernel::MachineGuard guard;
  if (readOnly) {
    Store().readOnly.insert(PathKey(path));
  } else {
    Store().readOnly.erase(PathKey(path));
  }
}

void RemoveFile(const std::string& path) {
  kernel::MachineGuard guard;
  Store().files.erase(PathKey(path));
  // The read-only mark goes with the file, so a file put there again is writable, but a
  // failing-write mark stays.
  Store().readOnly.erase(PathKey(path));
}

void FailWrites(const std::string& path, bool fail) {
  kernel::MachineGuard guard;
  if (fail) {
    Store().failingWrites.insert(PathKey(path));
  } else {
    Store().failingWrites.erase(PathKey(path));
  }
}

void SetModuleFileName(const std::string& path) {
  kernel::MachineGuard guard;
  Store().moduleFileName = path;
}

void SetCurrentDirectory(const std::string& path) {
  kernel::MachineGuard guard;
  Store().currentDirectory = path;
}

void ResetFiles() {
  kernel::MachineGuard guard;
  // Resets everything, including the system folders, module name and current directory, to their
  // starting values.
  Store() = FileState{};
}

}  // namespace sim

namespace os {

uint32_t GetFileAttributesA(const char* path) {
  // A null path returns at once, without taking the lock.
  if (path == nullptr) return kInvalidFileAttributes;
  sim::kernel::MachineGuard guard;
  sim::FileState& store = sim::Store();
  std::string key = sim::PathKey(path);
  if (store.files.count(key) != 0) {
    // A file reports only read-only or normal, never a combination of attributes.
    return store.readOnly.count(key) != 0 ? kFileAttributeReadOnly : kFileAttributeNormal;
  }
  return sim::IsFolder(store, key) ? kFileAttributeDirectory : kInvalidFileAttributes;
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>& out) {
  // out is cleared first, so it is empty whenever false is returned.
  out.clear();
  if (path == nullptr) return false;
  sim::kernel::MachineGuard guard;
  sim::FileState& store = sim::Store();
  auto found = store.files.find(sim::PathKey(path));
  if (found == store.files.end()) return false;
  out = found->second;
  return true;
}

bool ReadFileStart(const char* path, size_t maxBytes, std::vector<uint8_t>& out) {
  if (!ReadWholeFile(path, out)) return false;
  // The whole file is copied before it is cut to maxBytes.
  if (out.size() > maxBytes) out.resize(maxBytes);
  return true;
}

bool WriteWholeFile(const char* path, const std::vector<uint8_t>& data) {
  if (path == nullptr) return false;
  sim::kernel::MachineGuard guard;
  sim::FileState& store = sim::Store();
  std::string key = sim::PathKey(path);
  // Writes to read-only files, files marked to fail, or folder paths are refused, and the stored
  // file stays unchanged. No parent folder is required: the written file makes its folders exist
  // as IsFolder sees them.
  if (store.readOnly.count(key) != 0 || store.failingWrites.count(key) != 0 ||
      sim::IsFolder(store, key)) {
    return false;
  }
  store.files[key] = data;
  return true;
}

std::string GetModuleFileNameA() {
  sim::kernel::MachineGuard guard;
  sim::FileState& store = sim::Store();
  // Returned as set, without PathKey's changes to case or slashes.
  return store.moduleFileName;
}

}  // namespace os
