// Asking the system and the spooler for their folders.
#include "driverkit/SystemFolders.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Spooler.h"
#include "platform/os/SystemInfo.h"

namespace driverkit {
namespace {

constexpr uint32_t kPathSize = 260;

// A folder the call copies into a buffer of kPathSize characters, or empty.
template <typename Call>
std::string Folder(Call call) {
  char buffer[kPathSize] = {};
  return call(buffer) ? std::string(buffer) : std::string();
}

}  // namespace

std::string WindowsFolder() {
  return Folder([](char* buffer) {
    const uint32_t length = os::GetWindowsDirectoryA(buffer, kPathSize);
    return length > 0 && length < kPathSize;
  });
}

std::string SystemFolder() {
  return Folder([](char* buffer) {
    const uint32_t length = os::GetSystemDirectoryA(buffer, kPathSize);
    return length > 0 && length < kPathSize;
  });
}

std::string PrinterDriverFolder() {
  return Folder([](char* buffer) {
    uint32_t needed = 0;
    return os::GetPrinterDriverDirectoryA(nullptr, nullptr, buffer, kPathSize, needed);
  });
}

std::string PrintProcessorFolder() {
  return Folder([](char* buffer) {
    uint32_t needed = 0;
    return os::GetPrintProcessorDirectoryA(nullptr, nullptr, buffer, kPathSize, needed);
  });
}

std::string CurrentFolder() {
  return Folder([](char* buffer) {
    const uint32_t length = os::GetCurrentDirectoryA(buffer, kPathSize);
    return length > 0 && length < kPathSize;
  });
}

}  // namespace driverkit
