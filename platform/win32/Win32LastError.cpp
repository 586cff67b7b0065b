// The seam's last error on Windows: the thread's own error code and the system's text for a code.
#include "platform/os/LastError.h"

#include <windows.h>

namespace os {

uint32_t GetLastError() { return ::GetLastError(); }

void SetLastError(uint32_t code) { ::SetLastError(code); }

namespace {

// The language the programs' messages are written in: English (United States).
constexpr DWORD kEnglishUs = 1033;

// The system's text for `code` in `language`; 0 and no text when the system has none.
DWORD SystemText(uint32_t code, DWORD language, char** text) {
  return ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, language, reinterpret_cast<char*>(text), 0, nullptr);
}

}  // namespace

std::string FormatSystemMessage(uint32_t code) {
  // The boxes around the text are English, so the text is asked for in English; a system without
  // English message texts gives its own language rather than none.
  char* text = nullptr;
  DWORD length = SystemText(code, kEnglishUs, &text);
  if (length == 0 || text == nullptr) length = SystemText(code, 0, &text);
  if (length == 0 || text == nullptr) return std::string();
  std::string message(text, length);
  ::LocalFree(text);
  // The system's texts end with a line end; the caller places the text where it wants it.
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return message;
}

}  // namespace os
