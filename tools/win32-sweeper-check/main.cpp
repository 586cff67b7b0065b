// sweeper-check: loads each uninstall module by name as the installer and the uninstaller do, binds
// its export by name, calls it once with the model token and the language letter, and frees it.
// Run under Wine beside Sweeper5.dll and Sweeper6.dll, it shows that both modules load, export
// what the callers bind, and return on a system where nothing of the driver is installed.
#include <cstdio>
#include <cstring>

#include "platform/os/LastError.h"
#include "platform/os/Modules.h"
#include "sweeper/exports/SweeperExports.h"

namespace {

// 0 when the module loaded, its export was found and the call returned.
int CallModule(const char* moduleName, const char* exportName) {
  const os::ModuleHandle module = os::LoadLibraryA(moduleName);
  if (module == 0) {
    std::printf("%s: LoadLibraryA failed with %u\n", moduleName, static_cast<unsigned>(os::GetLastError()));
    return 1;
  }
  auto remove = reinterpret_cast<SweeperRemoveFunction>(os::GetProcAddress(module, exportName));
  if (remove == nullptr) {
    std::printf("%s: GetProcAddress(%s) failed with %u\n", moduleName, exportName,
                static_cast<unsigned>(os::GetLastError()));
    os::FreeLibrary(module);
    return 1;
  }
  const int32_t status = remove("P-8", "E");
  std::printf("%s: %s(\"P-8\", \"E\") returned %d\n", moduleName, exportName, static_cast<int>(status));
  os::FreeLibrary(module);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::strcmp(argv[1], "run") != 0) {
    std::fputs("usage: sweeper-check run   (beside Sweeper5.dll and Sweeper6.dll)\n", stderr);
    return 2;
  }
  int failed = CallModule("Sweeper5.DLL", "RemoveFromWin2k");
  failed |= CallModule("Sweeper6.DLL", "RemoveFromVISTA");
  return failed;
}
