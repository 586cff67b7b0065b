// The uninstall modules' exports: one function each, cdecl, taking the model token and the
// language letter and returning the status of deleting the uninstall entry. Sweeper6 exports
// RemoveFromVISTA (with the OEM INF step), Sweeper5 RemoveFromWin2k; callers bind them by name.
#pragma once

#include <cstdint>

#if defined(__i386__)
#define SWEEPER_CDECL __attribute__((cdecl))
#else
#define SWEEPER_CDECL
#endif

// The type of both exports, for callers that find them with GetProcAddress.
using SweeperRemoveFunction = int32_t(SWEEPER_CDECL*)(const char* model, const char* language);

extern "C" {
int32_t SWEEPER_CDECL RemoveFromVISTA(const char* model, const char* language);
int32_t SWEEPER_CDECL RemoveFromWin2k(const char* model, const char* language);
}
