// The seam's last error on the simulated machine: one per simulated thread.
#include "platform/os/LastError.h"

#include <map>

#include "platform/sim/kernel/Machine.h"

namespace os {

// Each simulated thread has its own lastError. A call from a thread the machine does not know goes
// to RequireCurrentLocked with this message instead.
uint32_t GetLastError() {
  sim::kernel::MachineGuard guard;
  return guard.machine().scheduler.RequireCurrentLocked("GetLastError from a thread the machine does not know").lastError;
}

// Sets only the calling simulated thread's value; other threads keep theirs.
void SetLastError(uint32_t code) {
  sim::kernel::MachineGuard guard;
  guard.machine().scheduler.RequireCurrentLocked("SetLastError from a thread the machine does not know").lastError = code;
}

// The table is a function-local static, built once on the first call.
std::string FormatSystemMessage(uint32_t code) {
  // The texts of the system's message table for the codes the suite meets.
  static const std::map<uint32_t, std::string> kTexts = {
      {kErrorSuccess, "The operation completed successfully."},
      {kErrorFileNotFound, "The system cannot find the file specified."},
      {kErrorAccessDenied, "Access is denied."},
      {kErrorInvalidHandle, "The handle is invalid."},
      {kErrorGenFailure, "A device attached to the system is not functioning."},
      {kErrorSharingViolation, "The process cannot access the file because it is being used by another process."},
      {kErrorInvalidParameter, "The parameter is incorrect."},
      {kErrorSemTimeout, "The semaphore timeout period has expired."},
      {kErrorMoreData, "More data is available."},
      {kErrorOperationAborted, "The I/O operation has been aborted because of either a thread exit or an application request."},
      {kErrorIoIncomplete, "Overlapped I/O event is not in a signaled state."},
      {kErrorIoPending, "Overlapped I/O operation is in progress."},
      {kErrorDeviceNotConnected, "The device is not connected."},
      {kErrorFileExists, "The file exists."},
      {kErrorAlreadyExists, "Cannot create a file when that file already exists."},
      {126, "The specified module could not be found."},
      {1722, "The RPC server is unavailable."},
      {1796, "The specified port is unknown."},
      {1797, "The printer driver is unknown."},
      {1798, "The print processor is unknown."},
      {1802, "The printer already exists."},
      {3000, "The specified print monitor is unknown."},
      {3002, "The specified print processor has already been installed."},
      {3006, "The specified print monitor has already been installed."},
  };
  auto found = kTexts.find(code);
  // A code the table does not hold gives an empty string, not a generic text.
  return found == kTexts.end() ? std::string() : found->second;
}

}  // namespace os
