// What of the driver is installed already, and of which version, compared with this installer's.
#pragma once

#include <cstdint>

namespace driverkit {

enum class VersionVerdict {
  kOlderOrLeftover = 0,  // an older driver, no readable version, or a driver or print processor without printer
  kNewer = 1,
  kNotInstalled = 2,
  kSameVersion = 3,
};

// This installer's version, 1.0.0.0.
struct DriverVersion {
  uint32_t major = 1, minor = 0, build = 0, extra = 0;
};

// Reads the version the first printer of the driver reports (its MajorVersion to ExtraVersion
// printer data); without such a printer, looks for the driver and then the print processor.
VersionVerdict CheckInstalledVersion(const DriverVersion& ours = DriverVersion{});

}  // namespace driverkit
