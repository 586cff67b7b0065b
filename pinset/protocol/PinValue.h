// The value of one memory-switch pin, and its characters in the user setting commands.
#pragma once

#include <cstdint>

namespace pinset {

enum PinValue : int32_t {
  Keep = 0,  // leave the pin as the printer has it ("No Change")
  On = 1,
  Off = 2,
};

// The character a set command carries for the pin: "2" keep, "1" on, "0" off.
uint8_t PinCharacter(int32_t pin);
// The pin a reply character stands for: "1" on, "0" off, anything else keep.
PinValue PinFromCharacter(uint8_t character);

}  // namespace pinset
