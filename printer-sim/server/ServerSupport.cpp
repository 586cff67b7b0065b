// What printer-sim's TCP and serial servers share.
#include "printer-sim/server/ServerSupport.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>

uint32_t ServerNowMs() {
  // `start` is fixed by the first call; the steady clock ignores changes to the wall clock, and
  // the 32-bit count wraps after about 49.7 days.
  static const auto start = std::chrono::steady_clock::now();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

void ShowNewLog(const VirtualPrinter& printer, uint64_t& shown) {
  const RecentHistory<std::string>& log = printer.Log();
  // If the log has dropped lines `shown` never saw, printing starts at the oldest line still held
  // and the dropped ones are skipped without notice.
  for (shown = std::max(shown, log.FirstNumber()); shown < log.EndNumber(); ++shown) {
    std::cerr << "  " << log.ByNumber(shown) << "\n";
  }
}
