// The named printer settings on pinset-cli's command line and in its output: code page, print
// speed, emulation, single-byte and double-byte font, by the entry texts of Pinset's printer
// setting page, read from and written into the memory-switch pins the same way the page does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pinset/protocol/StatusRecord.h"
#include "tools/cli-common/CliArguments.h"

namespace pinset {

// The options `set` takes for them.
extern const std::vector<std::string> kNamedSettingOptions;

// What the options chose: list positions.
struct NamedSettings {
  std::optional<int> codePage, printSpeed, emulation, singleByteFont, doubleByteFont;
  bool Any() const { return codePage || printSpeed || emulation || singleByteFont || doubleByteFont; }
};

// Reads the options. An entry is named by its text or by the start of it, without regard to case
// ("pc437", "Emulation 2", "KS5601"). Nothing, and `why` says what, for a name that matches no
// entry or several, or a code page together with a double-byte language (which holds the code page
// at "No Change").
std::optional<NamedSettings> ReadNamedSettings(const cli::CliArguments& args, std::string& why);

// Writes the chosen settings into `table` as the setting page does: the double-byte font first,
// then the code page, print speed, emulation and single-byte font.
void ApplyNamedSettings(const NamedSettings& settings, SwitchTable& table);

// One line per setting, "NAME: ENTRY", as the setting page would show the table.
std::string NamedSettingsText(const SwitchTable& table);

}  // namespace pinset
