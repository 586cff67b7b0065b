// Restarting the computer with the shutdown privilege enabled.
#pragma once

namespace driverkit {

// True only when the restart was started.
bool RestartComputer();

}  // namespace driverkit
