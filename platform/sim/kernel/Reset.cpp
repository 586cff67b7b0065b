// Puts the whole simulated platform back to its starting state: a new machine.
#include "platform/sim/SimReset.h"

#include "platform/sim/kernel/Machine.h"

namespace sim {

void ResetAll() { kernel::ReplaceMachine(); }

}  // namespace sim
