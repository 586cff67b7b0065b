// Pin values and their characters.
#include "pinset/protocol/PinValue.h"

namespace pinset {

uint8_t PinCharacter(int32_t pin) {
  if (pin == On) return '1';
  if (pin == Off) return '0';
  return '2';
}

PinValue PinFromCharacter(uint8_t character) {
  if (character == '1') return On;
  if (character == '0') return Off;
  return Keep;
}

}  // namespace pinset
