// The seam's threads (Windows CreateThread and its companions).
#pragma once

#include <cstdint>

#include "platform/os/Handles.h"

namespace os {

// The body of a thread: receives the start argument, returns the exit code.
using ThreadStart = uint32_t (*)(void* argument);

// Priorities, with the values Windows gives them.
constexpr int kThreadPriorityNormal = 0;
constexpr int kThreadPriorityHighest = 2;

// Starts a thread running `start(argument)`; the handle is signalled when the thread ends.
// kNullHandle on failure.
Handle CreateThread(ThreadStart start, void* argument);
bool SetThreadPriority(Handle thread, int priority);
// Stops the thread without letting it finish, giving it `exitCode`.
bool TerminateThread(Handle thread, uint32_t exitCode);
// kStillActive while the thread runs.
constexpr uint32_t kStillActive = 259;
bool GetExitCodeThread(Handle thread, uint32_t& exitCode);

}  // namespace os
