// The record of the system calls the simulated machine's spooler, SetupAPI, security, privilege,
// module, process and file-system services were asked for, and the failures a test injects.
// Each call is recorded as its name and arguments, e.g. "DeleteMonitorA(null, Windows NT x86,
// Quillon Language Monitor P-8)"; null pointers are written null.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

std::vector<std::string> SystemCalls();
void ClearSystemCalls();
// Every later call named `call` (e.g. "DeleteMonitorA") fails with `error` until cleared.
void FailSystemCall(const std::string& call, uint32_t error);
// The call recorded exactly as `recordedCall` (e.g. "GetPrinterA(Bar, 2)") fails with `error` until
// cleared; the same call with other arguments goes on.
void FailExactSystemCall(const std::string& recordedCall, uint32_t error);
void ClearSystemCallFailures();

}  // namespace sim
