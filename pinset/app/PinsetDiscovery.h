// Pinset's port discovery for the printer named on its command line: one of the three names that
// select the driver's per-model custom key, or the name of an installed Windows printer, whose
// port the window then preselects.
#pragma once

#include <optional>
#include <string>

#include "link/RegistryAccess.h"
#include "pinset/app/MainDialogServices.h"

namespace pinset {

// Nothing when the command line is empty, the printer or key cannot be read, or its port is of
// no kind the window offers. Nothing shows a message.
std::optional<DiscoveredPort> DiscoverPinsetPort(const std::string& commandLine,
                                                 const printerlink::RegistryAccess& registry);

}  // namespace pinset
