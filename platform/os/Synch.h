// The seam's events, mutexes and waits (Windows CreateEvent, CreateMutex, WaitForSingleObject,
// WaitForMultipleObjects).
#pragma once

#include <cstdint>

#include "platform/os/Handles.h"

namespace os {

constexpr uint32_t kInfinite = 0xFFFFFFFFu;

// Results of the waits, with the values Windows gives them.
constexpr uint32_t kWaitObject0 = 0x0u;
constexpr uint32_t kWaitAbandoned0 = 0x80u;
constexpr uint32_t kWaitTimeout = 0x102u;
constexpr uint32_t kWaitFailed = 0xFFFFFFFFu;
constexpr uint32_t kMaximumWaitObjects = 64;

// An unnamed event; kNullHandle on failure.
Handle CreateEventA(bool manualReset, bool initialState);
bool SetEvent(Handle event);
bool ResetEvent(Handle event);

// An unnamed mutex, owned by the calling thread from the start when `initialOwner` is set.
Handle CreateMutexA(bool initialOwner);
// Fails (kErrorNotOwner is not modelled: false) when the calling thread does not own the mutex.
bool ReleaseMutex(Handle mutex);

// Waits until the object is signalled or `timeoutMs` passes (kInfinite: no limit). Returns
// kWaitObject0, kWaitAbandoned0 (a mutex whose owner ended holding it), kWaitTimeout or kWaitFailed.
uint32_t WaitForSingleObject(Handle handle, uint32_t timeoutMs);
// Waits for one of `count` objects (or all of them with `waitAll`); returns kWaitObject0 + index of
// the first one signalled, kWaitAbandoned0 + index, kWaitTimeout or kWaitFailed.
uint32_t WaitForMultipleObjects(uint32_t count, const Handle* handles, bool waitAll,
                                uint32_t timeoutMs);

}  // namespace os
