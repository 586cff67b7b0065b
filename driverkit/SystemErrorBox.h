// The box a failing system call is reported in: its format text filled with the error code,
// followed by the system's message for that code, under the program's caption.
#pragma once

#include <cstdint>
#include <string>

namespace driverkit {

// The report of a failing printer enumeration.
constexpr char kEnumPrintersErrorFormat[] = "EnumPrinters Error Code: %d\n\n";

// `format` holds one %d, e.g. "EnumPrinters Error Code: %d\n\n".
std::string SystemErrorText(const char* format, uint32_t code);
// Shows the text with the exclamation icon and an OK button.
void ShowSystemError(const char* format, uint32_t code, const char* caption);

}  // namespace driverkit
