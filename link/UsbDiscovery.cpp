// USB discovery for both programs.
#include "link/UsbDiscovery.h"

#include <cstdio>

#include "link/UsbInterfaceScan.h"
#include "link/UsbVendorIds.h"
#include "link/WindowsFamily.h"
#include "platform/common/AsciiCase.h"
#include "platform/os/Version.h"

namespace printerlink {

namespace {

constexpr const char* kLogoloftVendors[] = {"vid_3c07", "vid_2f1a", "vid_46b2", "vid_5d93"};
constexpr const char* kMakerVendor = "vid_2f1a";

// The model token of each of the maker's product ids, in the order they are tried.
struct ModelProduct {
  const char* productId;
  const char* token;
};
constexpr ModelProduct kPinsetModels[] = {{"pid_001d", "20XM:"}, {"pid_001e", "22XM:"}, {"pid_001f", "P-8:"}};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Logoloft's vendor check: the vid_ token of the path (NT family), or of the device instance the
// registry holds for it (Windows 9x family, where the instance is written in upper case).
bool AcceptedVendor(const std::string& devicePath, bool windows9x) {
  if (windows9x) {
    const std::optional<std::string> vendor = VendorIdOf9xInterface(devicePath);
    if (!vendor) return false;
    for (const char* accepted : kLogoloftVendors) {
      if (common::EqualsNoCase(*vendor, accepted + 4)) return true;
    }
    return false;
  }
  const std::string token = devicePath.size() >= 16 ? devicePath.substr(8, 8) : std::string();
  for (const char* accepted : kLogoloftVendors) {
    if (token == accepted) return true;
  }
  return false;
}

// Probes the path with the trace lines discovery writes around it.
bool TracedProbe(const std::string& devicePath, const UsbTrace& trace) {
  trace("Attempting to open " + devicePath + "\n");
  if (ProbeUsbDevice(devicePath)) return true;
  trace("FAILED to open " + devicePath + "\n");
  return false;
}

}  // namespace

std::string PinsetModelToken(const std::string& devicePath) {
  if (!Contains(devicePath, kMakerVendor)) return std::string();
  for (const ModelProduct& model : kPinsetModels) {
    if (Contains(devicePath, model.productId)) return model.token;
  }
  return std::string();
}

void TraceToStandardOutput(const std::string& line) { std::fputs(line.c_str(), stdout); }

std::vector<UsbDeviceEntry> DiscoverLogoloftUsbPrinters(const UsbTrace& trace) {
  const bool windows9x = IsWindows9xFamily(os::GetVersion());
  std::vector<UsbDeviceEntry> found;
  ScanUsbInterfaces([&](const std::string& path) {
    if (!AcceptedVendor(path, windows9x) || !TracedProbe(path, trace)) return false;
    char name[16];
    std::snprintf(name, sizeof(name), "USB%03d:", static_cast<int>(found.size() + 1));
    found.push_back({name, path});
    return true;
  });
  return found;
}

std::vector<std::string> DiscoverPinsetUsbPrinters(const UsbTrace& trace) {
  const bool windows9x = IsWindows9xFamily(os::GetVersion());
  std::vector<std::string> found;
  ScanUsbInterfaces([&](const std::string& path) {
    if (!TracedProbe(path, trace)) return false;
    const std::string token = windows9x ? std::string() : PinsetModelToken(path);
    if (!token.empty()) found.push_back(token + path);
    return true;  // any printer that opens counts, listed or not
  });
  return found;
}

}  // namespace printerlink
