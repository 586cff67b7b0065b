// The installer's removal sequence and the steps it shares with the uninstaller.
#include "driverkit/DriverRemoval.h"

#include <string>
#include <vector>

#include "driverkit/DeviceKeys.h"
#include "driverkit/FolderTree.h"
#include "driverkit/OemInfScan.h"
#include "driverkit/OsCode.h"
#include "driverkit/PrinterRemoval.h"
#include "driverkit/RemovalNames.h"
#include "driverkit/SystemErrorBox.h"
#include "driverkit/UsbDevices.h"
#include "platform/os/FileSystem.h"
#include "platform/os/LastError.h"
#include "platform/os/Spooler.h"
#include "platform/os/SystemProfile.h"
#include "sweeper/FixedText.h"
#include "sweeper/UninstallEntry.h"

namespace driverkit {

// InfFile's path has its last three characters replaced with "PNF", so "C:\\W\\inf\\oem3.inf" also
// deletes "C:\\W\\inf\\oem3.PNF". Paths shorter than three characters are left alone, which keeps
// size() - 3 from wrapping.
void DeleteUninstallEntryInf() {
  sweeper::PathText infFile;
  if (!sweeper::ReadUninstallInfFile(kUninstallKey, infFile)) return;
  if (infFile.size() < 3) return;
  os::DeleteFileA(infFile.c_str());
  std::string pnf(infFile.c_str(), infFile.size() - 3);
  pnf += "PNF";
  os::DeleteFileA(pnf.c_str());
}

// The module's spooler side goes first, then the devices and keys. Finally the time-outs go back
// from the installer's 3 to 15 and 90.
void RemoveSystemSide(UninstallModule& module) {
  module.RemoveSpoolerSide();
  RemoveUsbDevices(kUsbHardwareIdPrefix);
  ClearDeviceKeys();
  os::WriteProfileStringA("windows", "DeviceNotSelectedTimeout", "15");
  os::WriteProfileStringA("windows", "TransmissionRetryTimeout", "90");
}

// The printer driver directory is written into the text's buffer. When the query fails nothing is
// deleted. The Fits check keeps a cut-off path from being handed to DeleteFolderTree.
void DeleteLeftoverFolder() {
  sweeper::PathText folder;
  uint32_t needed = 0;
  if (!os::GetPrinterDriverDirectoryA(nullptr, nullptr, folder.data(),
                                      static_cast<uint32_t>(sweeper::PathText::capacity()), needed)) {
    return;
  }
  folder.Adopt();
  folder.Append("\\").Append(kLeftoverFolder);
  if (folder.Fits()) DeleteFolderTree(folder.c_str());
}

// Codes of 2003 and lower skip every removal but still show completion and return kCompleted. A
// failed module load ends the program. Only the older module path deletes the uninstall entry's
// INF before the module runs and the OEM INFs after it is freed.
RemovalOutcome RemoveDriver(int osCode, RemovalProgress& progress, const char* caption) {
  StatusStep(progress, "Preparing to remove...");
  if (IsSupportedForRemoval(osCode)) {
    UninstallModule module(osCode);
    if (!module.Load(caption)) return RemovalOutcome::kEndProgram;
    if (module.IsNt6()) {
      StatusStep(progress, "Remove printer driver...");
      RemoveSystemSide(module);
      module.Free();
    } else {
      StatusStep(progress, "Remove printer drivers...");
      DeleteUninstallEntryInf();
      RemoveSystemSide(module);
      module.Free();
      DeleteDriverOemInfs();
    }
    DeleteLeftoverFolder();
  }
  ShowUninstallCompleted(progress);
  return RemovalOutcome::kCompleted;
}

// Every driver printer and its settings are deleted before the driver itself. An enumeration
// failure ends the run before anything is deleted.
RemovalOutcome DeleteDriverPrinters(RemovalProgress& progress, const char* caption) {
  StatusStep(progress, "Delete printers...");
  std::vector<std::string> printers;
  if (!DriverPrinterNames(printers)) {
    ShowSystemError(kEnumPrintersErrorFormat, os::GetLastError(), caption);
    return RemovalOutcome::kEndProgram;
  }
  for (const std::string& printer : printers) DeletePrinterAndSettings(printer.c_str());
  return RemoveDriver(OsCode(), progress, caption);
}

}  // namespace driverkit
