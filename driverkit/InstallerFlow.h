// The installer program's work, run once from its progress window: the operating system check, the
// version check, the removal of another version (which ends the run) or the port choice and the
// installation.
#pragma once

#include <functional>

#include "driverkit/RemovalProgress.h"

namespace driverkit {

// Asks the user for the port: the port code, or -1 when the choice was not confirmed.
using PortQuestion = std::function<int()>;

// Every way ends the program afterwards.
void RunInstaller(RemovalProgress& progress, const PortQuestion& askPort);

}  // namespace driverkit
