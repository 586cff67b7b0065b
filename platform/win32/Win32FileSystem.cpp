// The seam's file system calls on Windows: attributes, copies, deletion, folders.
#include "platform/os/FileSystem.h"

#include <windows.h>

namespace os {
namespace {

// Only the name and attributes are carried; sizes, times and the short name are dropped.
void Fill(const WIN32_FIND_DATAA& found, FindData& data) {
  data.fileName = found.cFileName;
  data.attributes = found.dwFileAttributes;
}

}  // namespace

bool SetFileAttributesA(const char* path, uint32_t attributes) {
  return ::SetFileAttributesA(path, attributes) != 0;
}

bool DeleteFileA(const char* path) { return ::DeleteFileA(path) != 0; }

bool RemoveDirectoryA(const char* path) { return ::RemoveDirectoryA(path) != 0; }

// With `failIfExists`, the copy fails when `newFile` already exists; without it, that file is
// overwritten.
bool CopyFileA(const char* existingFile, const char* newFile, bool failIfExists) {
  return ::CopyFileA(existingFile, newFile, failIfExists) != 0;
}

// The arguments go in the order Windows wants, size first. The result is the length without the
// terminator, or the size needed including the terminator when the buffer is too small.
uint32_t GetCurrentDirectoryA(char* buffer, uint32_t size) { return ::GetCurrentDirectoryA(size, buffer); }

bool CreateDirectoryA(const char* path) { return ::CreateDirectoryA(path, nullptr) != 0; }

// Returns kInvalidFindHandle when nothing matches. Otherwise `data` holds the first match,
// FindNextFileA gives the rest until it returns false, and FindClose ends the search.
FindHandle FindFirstFileA(const char* pattern, FindData& data) {
  WIN32_FIND_DATAA found;
  HANDLE find = ::FindFirstFileA(pattern, &found);
  if (find == INVALID_HANDLE_VALUE) return kInvalidFindHandle;
  Fill(found, data);
  return reinterpret_cast<FindHandle>(find);
}

bool FindNextFileA(FindHandle find, FindData& data) {
  WIN32_FIND_DATAA found;
  // At the end of the search this returns false with ERROR_NO_MORE_FILES, and `data` is left
  // unchanged.
  if (!::FindNextFileA(reinterpret_cast<HANDLE>(find), &found)) return false;
  Fill(found, data);
  return true;
}

bool FindClose(FindHandle find) { return ::FindClose(reinterpret_cast<HANDLE>(find)) != 0; }

}  // namespace os
