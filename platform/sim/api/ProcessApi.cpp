// The seam's WinExec on the simulated machine: the command is recorded; "net stop spooler" and
// "net start spooler" stop and start the simulated spooler service.
#include "platform/os/Process.h"

#include <string>

#include "platform/common/AsciiCase.h"
#include "platform/sim/services/CallLog.h"

namespace os {

uint32_t WinExec(const char* commandLine, uint32_t showCommand) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (uint32_t error = sim::RecordCallLocked(m, "WinExec", {commandLine, showCommand})) {
    return error < 32 ? error : 0;
  }
  const std::string command = commandLine ? commandLine : "";
  if (common::EqualsNoCase(command, "net stop spooler")) m.system.spoolerRunning = false;
  if (common::EqualsNoCase(command, "net start spooler")) m.system.spoolerRunning = true;
  return 33;
}

}  // namespace os
