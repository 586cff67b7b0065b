// The memory switches on pinset-cli's command line and in its output: eight pin characters per
// switch, pin 8 first and pin 1 last, each "0" off, "1" on or "2" keep.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pinset/protocol/StatusRecord.h"

namespace pinset {

// Takes every "--switch N=PINS" out of `args` (the option may come several times) into a table in
// which every switch not named is all Keep. Nothing, and `why` says what, for a switch number the
// printer does not have, a switch named twice, or PINS that are not eight of "0", "1" and "2".
std::optional<SwitchTable> TakeSwitchOptions(std::vector<std::string>& args, std::string& why);

// The pins of a row as eight characters, pin 8 first.
std::string PinText(const std::array<int32_t, 9>& row);

}  // namespace pinset
