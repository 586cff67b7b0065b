// Looking for the driver and its print processor among the spooler's.
#include "driverkit/InstalledComponents.h"

#include <string>
#include <vector>

#include "driverkit/RemovalNames.h"
#include "platform/os/SpoolerSetup.h"

namespace driverkit {
namespace {

// Names are compared exactly, with case, against this text.
constexpr char kPrintProcessorName[] = "Quillon PRINT PROCESSOR P-8";

// This is a linear search for an exact, case-sensitive match.
bool Contains(const std::vector<std::string>& names, const char* name) {
  for (const std::string& entry : names) {
    if (entry == name) return true;
  }
  return false;
}

}  // namespace

// `listed` is set before the name check. A false result therefore means either that the
// enumeration failed or that the driver is absent.
bool DriverInstalled(uint32_t level, bool* listed) {
  std::vector<std::string> drivers;
  const bool enumerated = os::EnumPrinterDriversA(nullptr, nullptr, level, drivers);
  if (listed) *listed = enumerated;
  return enumerated && Contains(drivers, kDriverName);
}

// A failed enumeration counts as not installed.
bool PrintProcessorInstalled() {
  std::vector<std::string> processors;
  return os::EnumPrintProcessorsA(nullptr, nullptr, processors) && Contains(processors, kPrintProcessorName);
}

}  // namespace driverkit
