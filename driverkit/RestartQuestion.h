// The question that offers to restart the computer after the driver was installed or removed.
#pragma once

namespace driverkit {

// Asks "Restart the computer can take effect. ..." with Yes and No (question icon) under `caption`;
// true when the user answered Yes.
bool AskRestart(const char* caption);

}  // namespace driverkit
