// Logoloft's PortSettings as loaded from the COMMUNICATION section of NV.inf.
#pragma once

#include <string>

#include "link/PortSettings.h"

namespace logoloft {

struct LoadedPortSettings {
  printerlink::PortSettings settings;
  // What the window tells the user, or null: "Failed to load Port Name" (no port name; the
  // settings fall back to serial "COM1") or "Failed to load PortNmae" (USB without a device path).
  const char* message = nullptr;
};

// Fills the record from NV.inf.
LoadedPortSettings LoadLogoloftPortSettings(const std::string& infPath);

// The texts NV.inf and the window give parity and stop bits codes: "NONE", "ODD", "EVEN" and
// "1", "1.5", "2" (any other code reads as the first).
const char* ParityText(int parity);
const char* StopBitsText(int stopBits);

}  // namespace logoloft
