// One uninstall module bound at run time: Sweeper6 with RemoveFromVISTA on NT 6 systems, Sweeper5
// with RemoveFromWin2k on Windows 2000 to Server 2003 (and the later systems that report as 2004).
#pragma once

#include "platform/os/Modules.h"
#include "sweeper/exports/SweeperExports.h"

namespace driverkit {

class UninstallModule {
 public:
  explicit UninstallModule(int osCode);
  ~UninstallModule();
  UninstallModule(const UninstallModule&) = delete;
  UninstallModule& operator=(const UninstallModule&) = delete;

  // Loads the module and finds its export. On failure shows "Fail to load Sweeper6.DLL" (or the
  // export's "Fail to load RemoveFromVISTA function") with the exclamation icon under `caption`,
  // frees what was loaded and returns false: the program is then to end.
  bool Load(const char* caption);
  // Calls the export once with the model token and the language letter; its result is not used.
  void RemoveSpoolerSide();
  // Frees the module (also done when the object goes).
  void Free();
  bool IsNt6() const { return nt6_; }

 private:
  bool nt6_;
  os::ModuleHandle module_ = 0;
  SweeperRemoveFunction remove_ = nullptr;
};

}  // namespace driverkit
