// Puts the whole simulated platform back to its starting state; tests call it in SetUp.
#pragma once

namespace sim {

// Replaces the simulated machine with a new one: time 0, no files, registry keys, message boxes,
// sockets, devices or handles. Simulated threads still running are stopped first.
void ResetAll();

}  // namespace sim
