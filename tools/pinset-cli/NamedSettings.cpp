// The named printer settings on pinset-cli's command line and in its output.
#include "tools/pinset-cli/NamedSettings.h"

#include <cctype>

#include "pinset/protocol/SettingLists.h"
#include "pinset/protocol/SettingPins.h"

namespace pinset {
namespace {

// One named setting ties together its option, its label in get's output, the list whose positions
// it chooses, and the NamedSettings member that receives the chosen position.
struct NamedList {
  const char* option;
  const char* shown;  // the name in get's output
  const std::vector<std::string>* entries;
  std::optional<int> NamedSettings::*chosen;
};

// ReadNamedSettings reads the options in this order, so when several names are bad, the first one
// in this order is the one reported.
const NamedList kNamedLists[] = {
    {"--codepage", "code page", &kCodePageList, &NamedSettings::codePage},
    {"--print-speed", "print speed", &kPrintSpeedList, &NamedSettings::printSpeed},
    {"--emulation", "emulation", &kEmulationList, &NamedSettings::emulation},
    {"--font", "font", &kSingleByteFontList, &NamedSettings::singleByteFont},
    {"--double-byte-font", "double-byte font", &kDoubleByteFontList, &NamedSettings::doubleByteFont},
};

std::string Lower(std::string text) {
  // tolower is given the character as unsigned char, because a byte above 127 passed as a negative
  // char is outside its allowed arguments.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The entry `name` stands for: the one whose text it is, else the only one it begins.
std::optional<int> FindEntry(const std::vector<std::string>& entries, const std::string& name) {
  const std::string wanted = Lower(name);
  std::vector<int> starts;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string entry = Lower(entries[i]);
    // An exact match, ignoring case, wins at once, even over entries it begins. For example, with
    // entries "ab" and "abc", the name "AB" gives "ab", while "a" begins both and gives nothing.
    if (entry == wanted) return static_cast<int>(i);
    // An empty name would begin every entry, so it is kept out of the prefix matches. It can only
    // match an entry that is itself empty.
    if (!wanted.empty() && entry.compare(0, wanted.size(), wanted) == 0) starts.push_back(static_cast<int>(i));
  }
  // A name that begins two or more entries is ambiguous and chooses nothing.
  if (starts.size() == 1) return starts[0];
  return std::nullopt;
}

std::string Choices(const std::vector<std::string>& entries) {
  std::string text;
  // Each entry is quoted, with commas only between entries: "ab" and "cd" give "ab", "cd", each in
  // double quotes.
  for (const std::string& entry : entries) text += (text.empty() ? "\"" : ", \"") + entry + "\"";
  return text;
}

// The entry at `position`, or why the list shows none.
std::string EntryText(const std::vector<std::string>& entries, std::optional<int> position, const char* pins) {
  // A missing position means the pins could not be read; `pins` names the switch pins concerned.
  if (!position) return std::string("unknown (pins ") + pins + " not all read)";
  // A position the pins give outside the list is shown with its number rather than indexed.
  if (*position < 0 || static_cast<size_t>(*position) >= entries.size()) {
    return std::string("none (pins ") + pins + " give position " + std::to_string(*position) + ", past the list)";
  }
  return entries[static_cast<size_t>(*position)];
}

}  // namespace

const std::vector<std::string> kNamedSettingOptions = {"--codepage", "--print-speed", "--emulation", "--font",
                                                       "--double-byte-font"};

std::optional<NamedSettings> ReadNamedSettings(const cli::CliArguments& args, std::string& why) {
  NamedSettings settings;
  for (const NamedList& list : kNamedLists) {
    const auto option = args.options.find(list.option);
    if (option == args.options.end()) continue;
    const std::optional<int> position = FindEntry(*list.entries, option->second);
    if (!position) {
      why = std::string(list.option) + " \"" + option->second + "\" names no single entry of " +
            Choices(*list.entries);
      return std::nullopt;
    }
    // The member pointer stores the position in this list's own field of `settings`.
    settings.*list.chosen = position;
  }
  // The double-byte font is written into a scratch table only to learn whether it locks the code
  // page. PinRow{} is enough there, since nothing from that table is kept.
  if (settings.codePage && settings.doubleByteFont) {
    SwitchTable scratch;
    if (WriteDoubleByteFont(scratch, *settings.doubleByteFont, PinRow{}).locksCodePage) {
      why = "--codepage cannot go with a double-byte language: the code page stays at \"No Change\"";
      return std::nullopt;
    }
  }
  return settings;
}

void ApplyNamedSettings(const NamedSettings& settings, SwitchTable& table) {
  if (settings.doubleByteFont) {
    // The row is read before the font is written, so it is the table's own row and not the one the
    // write produces.
    const PinRow before = RowOf(table, 12);  // what "No Change" puts back
    WriteDoubleByteFont(table, *settings.doubleByteFont, before);
  }
  // The code page is written after the double-byte font, so its pins go over whatever the font
  // write left.
  if (settings.codePage) WriteCodePage(table, *settings.codePage);
  if (settings.printSpeed) WritePrintSpeed(table, *settings.printSpeed);
  if (settings.emulation) WriteEmulation(table, *settings.emulation);
  if (settings.singleByteFont) WriteSingleByteFont(table, *settings.singleByteFont);
}

std::string NamedSettingsText(const SwitchTable& table) {
  const int group = ReadFontGroup(table);
  // The double-byte entry comes from switch 12's font group mapped to a list position, not from a
  // pin range. A group with no position is shown as none, with its number.
  const std::optional<int> doubleByte = DoubleBytePositionOfGroup(group);
  std::string text;
  text += "code page: " + EntryText(kCodePageList, ReadCodePage(table), "2.2 to 2.8") + "\n";
  text += "print speed: " + EntryText(kPrintSpeedList, ReadPrintSpeed(table), "1.1 to 1.3") + "\n";
  text += "emulation: " + EntryText(kEmulationList, ReadEmulation(table), "3.1 to 3.3") + "\n";
  text += "font: " + EntryText(kSingleByteFontList, ReadSingleByteFont(table), "4.3 and 4.4") + "\n";
  text += "double-byte font: " +
          (doubleByte ? kDoubleByteFontList[static_cast<size_t>(*doubleByte)]
                      : "none (switch 12 gives font group " + std::to_string(group) + ")") +
          "\n";
  return text;
}

}  // namespace pinset
