// The names of the driver's components that an installation works with, built once from the short
// model token and the language letter.
#pragma once

#include <string>

namespace driverkit {

// The caption of every box the installer shows.
constexpr char kInstallerCaption[] = "Quillon P-8 installer";
// The medium's folder of the driver's files, relative to the installer's current directory.
constexpr char kMediumDriverFolder[] = "driver2k";

struct DriverComponentNames {
  std::string driverName;          // also the first printer's name
  std::string monitorName;
  std::string monitorFile;
  std::string printProcessorName;
  std::string printProcessorFile;
  std::string languageFile;
  std::string uiPluginFile;
  std::string renderingPluginFile;
  std::string iniFile;
  std::string gpdFile;
  std::string infName;             // the OEM INF the system copied the driver's INF to
};

// From "P8" and "E": "Quillon P-8", "MONP8.DLL", "P8E.DLL", "UIP8.INI", "P8E.GPD", ...
DriverComponentNames MakeComponentNames(const std::string& shortToken, const std::string& language);

}  // namespace driverkit
