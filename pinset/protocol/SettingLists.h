// The entries of the printer setting page's five lists, position 0 first, as the user sees them.
// The list positions are what the pins of the memory switches are derived from and written as.
#pragma once

#include <string>
#include <vector>

namespace pinset {

extern const std::vector<std::string> kCodePageList;        // 38 entries
extern const std::vector<std::string> kPrintSpeedList;      // 4 entries
extern const std::vector<std::string> kSingleByteFontList;  // 4 entries
extern const std::vector<std::string> kDoubleByteFontList;  // 6 entries
extern const std::vector<std::string> kEmulationList;       // 6 entries

}  // namespace pinset
