// The installed version's verdict.
#include "driverkit/VersionCheck.h"

#include <string>
#include <vector>

#include "driverkit/InstalledComponents.h"
#include "driverkit/PrinterRemoval.h"
#include "platform/os/SpoolerSetup.h"

namespace driverkit {
namespace {

bool ReadDword(os::PrinterHandle printer, const char* valueName, uint32_t& value) {
  uint8_t data[4] = {};
  uint32_t needed = 0;
  if (os::GetPrinterDataA(printer, valueName, nullptr, data, sizeof data, needed) != os::kErrorSuccess) {
    return false;
  }
  value = data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
  return true;
}

VersionVerdict Compare(const DriverVersion& installed, const DriverVersion& ours) {
  const uint32_t theirs[] = {installed.major, installed.minor, installed.build, installed.extra};
  const uint32_t mine[] = {ours.major, ours.minor, ours.build, ours.extra};
  for (int i = 0; i < 4; ++i) {
    if (theirs[i] < mine[i]) return VersionVerdict::kOlderOrLeftover;
    if (theirs[i] > mine[i]) return VersionVerdict::kNewer;
  }
  return VersionVerdict::kSameVersion;
}

VersionVerdict PrinterVersion(const std::string& printerName, const DriverVersion& ours) {
  os::PrinterHandle printer = 0;
  if (!os::OpenPrinterA(printerName.c_str(), printer, "RAW", os::kPrinterAllAccess)) {
    return VersionVerdict::kOlderOrLeftover;  // no readable version
  }
  DriverVersion installed{0, 0, 0, 0};
  ReadDword(printer, "MajorVersion", installed.major);
  ReadDword(printer, "MinorVersion", installed.minor);
  ReadDword(printer, "BuildVersion", installed.build);
  const bool extraRead = ReadDword(printer, "ExtraVersion", installed.extra);
  os::ClosePrinter(printer);
  return extraRead ? Compare(installed, ours) : VersionVerdict::kOlderOrLeftover;
}

}  // namespace

VersionVerdict CheckInstalledVersion(const DriverVersion& ours) {
  std::vector<std::string> printers;
  if (DriverPrinterNames(printers) && !printers.empty()) return PrinterVersion(printers.front(), ours);
  if (DriverInstalled(4) || PrintProcessorInstalled()) return VersionVerdict::kOlderOrLeftover;
  return VersionVerdict::kNotInstalled;
}

}  // namespace driverkit
