// The seam's system facts: the Windows and system folders and the computer's name, copied into the
// caller's buffer as Windows does, and the system's sizes of interface elements.
#pragma once

#include <cstdint>

namespace os {

// The folder without a trailing backslash. Returns its length; when `size` is too small, copies
// nothing and returns the size needed including the terminating zero.
uint32_t GetWindowsDirectoryA(char* buffer, uint32_t size);
uint32_t GetSystemDirectoryA(char* buffer, uint32_t size);
// `size` is in: the buffer's size, out: the name's length (or the size needed on failure).
bool GetComputerNameA(char* buffer, uint32_t& size);

// The height of a menu check mark in pixels, the index of GetSystemMetrics.
constexpr int kSmCyMenuCheck = 72;
// A system size in pixels by its index; 0 for an index the system does not know.
int GetSystemMetrics(int index);

}  // namespace os
