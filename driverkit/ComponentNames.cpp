// The driver's component names.
#include "driverkit/ComponentNames.h"

namespace driverkit {

DriverComponentNames MakeComponentNames(const std::string& shortToken, const std::string& language) {
  // The model as users know it: the short token with a hyphen after its first character.
  const std::string model = shortToken.substr(0, 1) + "-" + shortToken.substr(1);
  DriverComponentNames names;
  names.driverName = "Quillon " + model;
  names.monitorName = "Quillon Language Monitor " + model;
  names.monitorFile = "MON" + shortToken + ".DLL";
  names.printProcessorName = "Quillon PRINT PROCESSOR " + model;
  names.printProcessorFile = "PRO" + shortToken + ".DLL";
  names.languageFile = shortToken + language + ".DLL";
  names.uiPluginFile = "UI" + shortToken + ".DLL";
  names.renderingPluginFile = "UNI" + shortToken + ".DLL";
  names.iniFile = names.uiPluginFile.substr(0, 4) + ".INI";
  names.gpdFile = names.languageFile.substr(0, 3) + ".GPD";
  return names;
}

}  // namespace driverkit
