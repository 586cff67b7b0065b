// The installer's program folder under the Windows folder, with the utilities, the uninstaller and
// its modules, and the uninstall entry that starts the uninstaller.
#pragma once

#include <string>

namespace driverkit {

// The files copied from the installer's current directory into the program folder, in order.
extern const char* const kProgramFolderFiles[6];

// The Windows folder followed by "\\P-8".
std::string ProgramFolder();
// Writes the uninstall entry afresh (its four values, with `infName` as InfFile), creates the
// program folder and copies the six files into it, replacing what is there. Nothing is reported.
void InstallProgramFolder(const std::string& infName);

}  // namespace driverkit
