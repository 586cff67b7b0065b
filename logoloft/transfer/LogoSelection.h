// The print dialog's selection text ("1-2   3,4,5...  7") and the logo numbers it stands for.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace logoloft {

// The selection list holds at most this many numbers.
constexpr size_t kMaxSelectedLogos = 255;

// Numbers of one to three digits separated by "," or "-", read from left to right into a list; a
// "-" between two numbers replaces the last two numbers a and b of the list by a, a + 1, .., b, or
// by nothing when b < a (so "1-2-3" is 1, 2, 3). Nothing (a format error) for any other character,
// a run of four digits or more, a "-" that does not stand between two numbers, a range step that
// finds fewer than two numbers in the list, or a list that would grow past kMaxSelectedLogos.
std::optional<std::vector<int>> ParseLogoSelection(const std::string& text);

}  // namespace logoloft
