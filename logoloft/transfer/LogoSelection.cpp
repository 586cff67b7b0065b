// The print dialog's selection text and the logo numbers it stands for.
#include "logoloft/transfer/LogoSelection.h"

#include <cctype>

namespace logoloft {

namespace {

constexpr size_t kMaxDigits = 3;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads the run of digits at `pos`; nothing when it is empty or too long.
std::optional<int> ReadNumber(const std::string& text, size_t& pos) {
  const size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  if (pos == start || pos - start > kMaxDigits) return std::nullopt;
  return std::stoi(text.substr(start, pos - start));
}

}  // namespace

std::optional<std::vector<int>> ParseLogoSelection(const std::string& text) {
  std::vector<int> numbers;
  bool rangeOpen = false;  // a "-" followed the last number
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ',') {
      ++pos;
      continue;
    }
    const std::optional<int> number = ReadNumber(text, pos);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    if (rangeOpen) {
      // The last two numbers of the list become the run between them (nothing when it falls).
      // An earlier range that fell can leave fewer than two ("5-3-4"): a format error.
      if (numbers.size() < 2) return std::nullopt;
      const int last = numbers.back();
      numbers.pop_back();
      const int first = numbers.back();
      numbers.pop_back();
      for (int n = first; n <= last; ++n) {
        if (numbers.size() == kMaxSelectedLogos) return std::nullopt;
        numbers.push_back(n);
      }
    }
    rangeOpen = pos < text.size() && text[pos] == '-';
    if (rangeOpen) {
      ++pos;
      // A "-" stands between two numbers.
      if (pos == text.size() || !IsDigit(text[pos])) return std::nullopt;
    } else if (pos < text.size() && text[pos] != ',') {
      return std::nullopt;
    }
  }
  if (numbers.size() > kMaxSelectedLogos) return std::nullopt;
  return numbers;
}

}  // namespace logoloft
