// Recording of the simulated system calls and their injected failures; callers hold the machine's
// lock.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/sim/kernel/Machine.h"

namespace sim {

// One argument of a recorded call: a text (null written as null) or a number.
struct CallArg {
  CallArg(const char* text) : text(text ? text : "null") {}
  CallArg(const std::string& text) : text(text) {}
  CallArg(uint32_t number) : text(std::to_string(number)) {}
  std::string text;
};

// Records `name(args...)`; returns the error injected for `name`, 0 when the call is to go on.
uint32_t RecordCallLocked(kernel::Machine& machine, const std::string& name,
                          std::initializer_list<CallArg> args);
// Sets the calling simulated thread's last error.
void SetLastErrorLocked(kernel::Machine& machine, uint32_t error);
// Records the call; on an injected failure sets the last error to it and returns false.
bool BeginCallLocked(kernel::Machine& machine, const std::string& name,
                     std::initializer_list<CallArg> args);
// Sets the last error and returns false: the ending of a failing Windows call.
bool FailLocked(kernel::Machine& machine, uint32_t error);

}  // namespace sim
