// The uninstall modules' sequence over the spooler, the registry, WinExec and the files.
#include "sweeper/SpoolerSweep.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/RegistryAdmin.h"
#include "platform/os/Spooler.h"
#include "platform/os/SystemInfo.h"
#include "sweeper/SweepNames.h"

namespace sweeper {
namespace {

// Milliseconds RestartSpooler sleeps after each WinExec, giving the service time to stop and then
// start before the steps that follow.
constexpr uint32_t kSpoolerStopWaitMs = 2000;
constexpr uint32_t kSpoolerStartWaitMs = 4000;

// Opens the local print server (null name) and deletes every form whose name contains the marker
// "[T]" anywhere, e.g. "[P8]" for model "P-8". If the open fails, nothing is deleted and nothing
// is closed. If the listing fails, the handle is still closed.
void DeleteMatchingForms(const SweepNames& names) {
  os::PrinterHandle server = 0;
  if (!os::OpenPrinterA(nullptr, server, nullptr, 0)) return;
  std::vector<std::string> forms;
  if (os::EnumFormsA(server, forms)) {
    for (const std::string& form : forms) {
      if (form.find(names.formMarker.c_str()) != std::string::npos) os::DeleteFormA(server, form.c_str());
    }
  }
  os::ClosePrinter(server);
}

// A key that did not fit is skipped, so a cut path never names some parent key. SHDeleteKey
// removes the key together with its subkeys, and its status is ignored here.
void DeleteKey(const PathText& key) {
  if (key.Fits()) os::SHDeleteKeyA(os::kHkeyLocalMachine, key.c_str());
}

// Neither WinExec result is checked, so the sleeps and later steps run even when a command could
// not be started.
void RestartSpooler() {
  os::WinExec("net stop spooler", os::kSwHide);
  os::Sleep(kSpoolerStopWaitMs);
  os::WinExec("net start spooler", os::kSwHide);
  os::Sleep(kSpoolerStartWaitMs);
}

// A folder from a call that fills a 256-character buffer; not fitting when the call failed.
template <typename Fill>
PathText Folder(Fill fill) {
  // fill gets the whole 256-character buffer. On success Adopt forces a final zero and takes the
  // length. On failure the empty text is marked not fitting, so every DeleteIn under this folder
  // is skipped.
  PathText folder;
  if (fill(folder.data(), static_cast<uint32_t>(PathText::capacity()))) {
    folder.Adopt();
  } else {
    folder.Invalidate();
  }
  return folder;
}

// Builds folder + subFolder + "\\" + file. For drivers folder D, "\\3" and "P8J.dll" this gives
// D\3\P8J.dll; with "" the file sits directly in the folder. Appending a FixedText carries its
// not-fitting mark over, so a failed folder or an overlong name deletes nothing.
void DeleteIn(const PathText& folder, const char* subFolder, const PathText& file) {
  PathText path;
  path.Append(folder).Append(subFolder).Append("\\").Append(file);
  if (path.Fits()) os::DeleteFileA(path.c_str());
}

// The system and Windows folders count as found only for a returned length above zero and below
// the buffer size; a larger length means the buffer was too small. The two spooler folders count
// as found by the call's result, and `needed` is dropped. The language, GPD, UI, rendering and INI
// files are tried both in drivers\3 and in the Windows folder. The compiled GPD is tried only in
// drivers\3. Every result is ignored.
void DeleteFiles(const SweepNames& n) {
  const PathText system = Folder([](char* buffer, uint32_t size) {
    const uint32_t length = os::GetSystemDirectoryA(buffer, size);
    return length > 0 && length < size;
  });
  const PathText processors = Folder([](char* buffer, uint32_t size) {
    uint32_t needed = 0;
    return os::GetPrintProcessorDirectoryA(nullptr, kEnvironment, buffer, size, needed);
  });
  const PathText drivers = Folder([](char* buffer, uint32_t size) {
    uint32_t needed = 0;
    return os::GetPrinterDriverDirectoryA(nullptr, kEnvironment, buffer, size, needed);
  });
  const PathText windows = Folder([](char* buffer, uint32_t size) {
    const uint32_t length = os::GetWindowsDirectoryA(buffer, size);
    return length > 0 && length < size;
  });
  DeleteIn(system, "", n.monitorFile);
  DeleteIn(processors, "", n.printProcessorFile);
  DeleteIn(drivers, "\\3", n.languageFile);
  DeleteIn(windows, "", n.languageFile);
  DeleteIn(drivers, "\\3", n.gpdFile);
  DeleteIn(windows, "", n.gpdFile);
  DeleteIn(drivers, "\\3", n.compiledGpdFile);
  DeleteIn(drivers, "\\3", n.uiFile);
  DeleteIn(windows, "", n.uiFile);
  DeleteIn(drivers, "\\3", n.renderingFile);
  DeleteIn(windows, "", n.renderingFile);
  DeleteIn(drivers, "\\3", n.iniFile);
  DeleteIn(windows, "", n.iniFile);
}

}  // namespace

// Each step runs whatever the earlier ones returned. The driver and printer keys are deleted
// directly when the driver name did not fit or the spooler refused to delete driver version 3. The
// monitor and print-processor keys follow the same rule.
int32_t SweepSpoolerSide(const char* model, const char* language, OemInfStep oemInfStep) {
  const SweepNames n = MakeSweepNames(model, language);
  DeleteMatchingForms(n);
  if (!n.driverName.Fits() ||
      !os::DeletePrinterDriverExA(nullptr, kEnvironment, n.driverName.c_str(), os::kDpdDeleteSpecificVersion, 3)) {
    DeleteKey(n.driverKey);
    DeleteKey(n.printerKey);
  }
  RestartSpooler();
  if (!n.monitorName.Fits() || !os::DeleteMonitorA(nullptr, kEnvironment, n.monitorName.c_str())) {
    DeleteKey(n.monitorKey);
  }
  if (!n.printProcessorName.Fits() ||
      !os::DeletePrintProcessorA(nullptr, kEnvironment, n.printProcessorName.c_str())) {
    DeleteKey(n.printProcessorKey);
  }
  DeleteFiles(n);
  // Null for the Win2k module. For the NT 6 module this runs after the files are deleted and
  // before the uninstall key goes, since it reads InfFile from that key.
  if (oemInfStep != nullptr) oemInfStep(n);
  // The only failure reported without a registry call: an uninstall key that did not fit returns
  // kErrorInvalidParameter.
  if (!n.uninstallKey.Fits()) return static_cast<int32_t>(os::kErrorInvalidParameter);
  return static_cast<int32_t>(os::SHDeleteKeyA(os::kHkeyLocalMachine, n.uninstallKey.c_str()));
}

}  // namespace sweeper
