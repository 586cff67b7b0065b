// What printer-sim's TCP and serial servers share: the time since the program started, and the
// printer's new log lines on stderr.
#pragma once

#include <cstdint>

#include "printer-sim/engine/VirtualPrinter.h"

// Milliseconds since the first call, the clock the printer is fed with.
uint32_t ServerNowMs();
// Prints the log lines the printer added since `shown`, and moves `shown` past them.
void ShowNewLog(const VirtualPrinter& printer, uint64_t& shown);
