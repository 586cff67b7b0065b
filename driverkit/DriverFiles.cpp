// Copying the driver's files from the medium and deleting the temporary copies.
#include "driverkit/DriverFiles.h"

#include "driverkit/SystemFolders.h"
#include "platform/os/FileSystem.h"

namespace driverkit {
namespace {

// The source path is relative to the current directory, inside the medium's driver folder. The
// false flag is CopyFileA's fail-if-exists, so an existing target is overwritten.
void CopyFromMedium(const std::string& file, const std::string& folder) {
  const std::string source = std::string(kMediumDriverFolder) + "\\" + file;
  os::CopyFileA(source.c_str(), (folder + "\\" + file).c_str(), false);
}

// These are the five model files. This order is used both when copying them and when listing the
// temporary copies.
std::vector<std::string> ModelFiles(const DriverComponentNames& names) {
  return {names.languageFile, names.uiPluginFile, names.renderingPluginFile, names.iniFile, names.gpdFile};
}

// The Unidrv modules go only into the printer driver folder, and are deleted from there again.
const char* const kUnidrvFiles[] = {"UNIDRV.DLL", "UNIDRVUI.DLL", "UNIDRV.HLP", "UNIRES.DLL"};
constexpr char kStandardNames[] = "STDNAMES.GPD";

}  // namespace

void CopyMonitorFile(const DriverComponentNames& names) { CopyFromMedium(names.monitorFile, SystemFolder()); }

void CopyPrintProcessorFile(const DriverComponentNames& names) {
  CopyFromMedium(names.printProcessorFile, PrintProcessorFolder());
}

// Each model file is copied twice, first into the printer driver folder and then into the Windows
// folder. STDNAMES.GPD comes last.
void CopyDriverFiles(const DriverComponentNames& names) {
  const std::string drivers = PrinterDriverFolder();
  const std::string windows = WindowsFolder();
  for (const char* file : kUnidrvFiles) CopyFromMedium(file, drivers);
  for (const std::string& file : ModelFiles(names)) {
    CopyFromMedium(file, drivers);
    CopyFromMedium(file, windows);
  }
  CopyFromMedium(kStandardNames, drivers);
}

// The list has 4 Unidrv modules, the monitor and processor files, 5 model files and STDNAMES.GPD,
// which makes 12. The monitor and processor files were copied elsewhere, but they are still listed
// here under the printer driver folder.
std::vector<std::string> TemporaryCopies(const DriverComponentNames& names) {
  std::vector<std::string> files(std::begin(kUnidrvFiles), std::end(kUnidrvFiles));
  files.push_back(names.monitorFile);
  files.push_back(names.printProcessorFile);
  for (const std::string& file : ModelFiles(names)) files.push_back(file);
  files.push_back(kStandardNames);
  return files;
}

// Deletion happens only in the printer driver folder. The Windows-folder copies of the model files
// are not touched.
void DeleteTemporaryCopies(const DriverComponentNames& names) {
  const std::string drivers = PrinterDriverFolder();
  for (const std::string& file : TemporaryCopies(names)) os::DeleteFileA((drivers + "\\" + file).c_str());
}

}  // namespace driverkit
