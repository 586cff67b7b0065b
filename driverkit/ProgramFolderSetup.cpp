// The program folder and the uninstall entry.
#include "driverkit/ProgramFolderSetup.h"

#include <cstring>

#include "driverkit/RemovalNames.h"
#include "driverkit/SystemFolders.h"
#include "platform/os/FileSystem.h"
#include "platform/os/RegistryAdmin.h"

namespace driverkit {
namespace {

constexpr uint32_t kEntryAccess = os::kKeyRead | os::kKeyCreateSubKey | os::kKeySetValue;

// A string value whose stated length is the text's, without the terminating zero.
void SetText(os::RegKey key, const char* name, const std::string& text) {
  os::RegSetValueExA(key, name, os::kRegSz, reinterpret_cast<const uint8_t*>(text.c_str()),
                     static_cast<uint32_t>(text.size()));
}

void WriteUninstallEntry(const std::string& infName) {
  os::RegKey key = 0;
  if (os::RegOpenKeyExA(os::kHkeyLocalMachine, kUninstallKey, kEntryAccess, key) == os::kErrorSuccess) {
    os::RegCloseKey(key);
    os::RegDeleteKeyA(os::kHkeyLocalMachine, kUninstallKey);
  }
  if (os::RegCreateKeyExA(os::kHkeyLocalMachine, kUninstallKey, os::kKeyAllAccess, key) != os::kErrorSuccess) {
    return;
  }
  os::RegCloseKey(key);
  if (os::RegOpenKeyExA(os::kHkeyLocalMachine, kUninstallKey, kEntryAccess, key) != os::kErrorSuccess) return;
  SetText(key, "DisplayName", "Quillon P-8 Windows Driver V1.0.0E");
  SetText(key, kDriverName, "");
  SetText(key, "UninstallString", ProgramFolder() + "\\Driveclear.exe");
  SetText(key, "InfFile", infName);
  os::RegCloseKey(key);
}

}  // namespace

const char* const kProgramFolderFiles[6] = {"Driveclear.exe", "Logoloft.exe", "NV.inf",
                                            "Pinset.exe",     "Sweeper5.dll", "Sweeper6.dll"};

std::string ProgramFolder() { return WindowsFolder() + "\\P-8"; }

void InstallProgramFolder(const std::string& infName) {
  WriteUninstallEntry(infName);
  const std::string folder = ProgramFolder();
  os::CreateDirectoryA(folder.c_str());
  for (const char* file : kProgramFolderFiles) os::CopyFileA(file, (folder + "\\" + file).c_str(), false);
}

}  // namespace driverkit
