// The seam's file system calls beyond whole files: attributes set, files copied and deleted,
// folders created, enumerated and removed. A relative path is taken from the current directory.
#pragma once

#include <cstdint>
#include <string>

#include "platform/os/ErrorCodes.h"

namespace os {

using FindHandle = uintptr_t;
constexpr FindHandle kInvalidFindHandle = ~static_cast<uintptr_t>(0);
constexpr uint32_t kErrorNoMoreFiles = 18;
constexpr uint32_t kErrorDirNotEmpty = 145;

bool SetFileAttributesA(const char* path, uint32_t attributes);
bool DeleteFileA(const char* path);
bool RemoveDirectoryA(const char* path);
// Copies a file; with `failIfExists` false an existing target is replaced.
bool CopyFileA(const char* existingFile, const char* newFile, bool failIfExists);
// The current directory without a trailing backslash (except at a drive's root). Returns its
// length; when `size` is too small, copies nothing and returns the size needed with the zero.
uint32_t GetCurrentDirectoryA(char* buffer, uint32_t size);
// Creates one folder (its parent must exist); an existing one fails with kErrorAlreadyExists.
bool CreateDirectoryA(const char* path);

// One entry of a folder: its name (no path) and attributes (os::kFileAttribute*).
struct FindData {
  std::string fileName;
  uint32_t attributes = 0;
};
// `pattern` is a folder followed by "\\*.*" (every entry, "." and ".." included).
FindHandle FindFirstFileA(const char* pattern, FindData& data);
bool FindNextFileA(FindHandle find, FindData& data);
bool FindClose(FindHandle find);

}  // namespace os
