// The memory switches on pinset-cli's command line and in its output.
#include "tools/pinset-cli/SwitchArguments.h"

#include <algorithm>

#include "pinset/protocol/PinValue.h"

namespace pinset {
namespace {

// The pins per switch. A row holds nine entries indexed by pin number, and this code uses indexes
// 1 to 8.
constexpr size_t kPins = 8;

// The row of switch `number` in the table, or -1.
int RowOf(const std::string& number) {
  for (size_t row = 0; row < kSwitchNumbers.size(); ++row) {
    // The number is compared as decimal text, so "4" finds switch 4 but "04" or " 4" finds
    // nothing.
    if (number == std::to_string(kSwitchNumbers[row])) return static_cast<int>(row);
  }
  return -1;
}

bool ReadPins(const std::string& text, std::array<int32_t, 9>& row) {
  // The PINS text must be exactly eight characters. If a later character is bad, the row may be
  // left partly written, but the caller then discards the whole table.
  if (text.size() != kPins) return false;
  for (size_t i = 0; i < kPins; ++i) {
    const char c = text[i];
    if (c != '0' && c != '1' && c != '2') return false;
    // The first character is pin 8, the last pin 1.
    row[kPins - i] = PinFromCharacter(static_cast<uint8_t>(c));
  }
  return true;
}

}  // namespace

std::optional<SwitchTable> TakeSwitchOptions(std::vector<std::string>& args, std::string& why) {
  SwitchTable table;
  // Marks each switch already given, so that a second --switch for the same number is refused.
  std::vector<bool> named(kSwitchNumbers.size(), false);
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--switch") {
      rest.push_back(args[i]);
      continue;
    }
    // "--switch" as the last word has no value to take.
    if (i + 1 >= args.size()) {
      why = "--switch needs a value";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    const size_t equals = value.find('=');
    // Text without "=", or a number the table lacks, gives row -1. For example, "4=00000001"
    // splits at index 1 into "4" and "00000001".
    const int row = equals == std::string::npos ? -1 : RowOf(value.substr(0, equals));
    if (row < 0) {
      why = "--switch takes N=PINS with N one of 1, 2, 3, 4, 5, 6, 11 or 12";
      return std::nullopt;
    }
    if (named[static_cast<size_t>(row)]) {
      why = "switch " + value.substr(0, equals) + " is named twice";
      return std::nullopt;
    }
    if (!ReadPins(value.substr(equals + 1), table.rows[static_cast<size_t>(row)])) {
      why = "--switch " + value + ": PINS are eight characters 0, 1 or 2, pin 8 first";
      return std::nullopt;
    }
    named[static_cast<size_t>(row)] = true;
  }
  // `args` keeps only the words that were not --switch pairs, so later option parsing never sees
  // them.
  args = rest;
  return table;
}

std::string PinText(const std::array<int32_t, 9>& row) {
  std::string text;
  // The loop counts down from pin 8 to 1, so the text is the reverse of the row's index order.
  // After pin 1, `pin` becomes 0 and the test ends the loop without wrapping.
  for (size_t pin = kPins; pin >= 1; --pin) text += static_cast<char>(PinCharacter(row[pin]));
  return text;
}

}  // namespace pinset
