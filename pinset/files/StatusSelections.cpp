// The four list positions a status file keeps, and their memory-switch pins: the setting page's
// own pin rules, applied where no page is at hand.
#include "pinset/files/StatusSelections.h"

#include <vector>

#include "pinset/protocol/SettingLists.h"
#include "pinset/protocol/SettingPins.h"

namespace pinset {
namespace {

// A position a status file may hold that its list lacks counts as "No Change": the file says
// nothing the printer could take for that setting.
int KnownOrNoChange(int32_t position, const std::vector<std::string>& list) {
  return position >= 0 && static_cast<size_t>(position) < list.size() ? position : 0;
}

}  // namespace

void DeriveSelections(const SwitchTable& table, StatusRecord& record) {
  if (const std::optional<int> speed = ReadPrintSpeed(table)) record.printSpeedPosition = *speed;
  record.singleByteFontPosition = ReadSingleByteFont(table);
  if (const std::optional<int> codePage = ReadCodePage(table)) record.codePagePosition = *codePage;
  record.emulationPosition = ReadEmulation(table);
}

void ApplySelections(const StatusRecord& record, SwitchTable& table) {
  WriteEmulation(table, KnownOrNoChange(record.emulationPosition, kEmulationList));
  WriteCodePage(table, KnownOrNoChange(record.codePagePosition, kCodePageList));
  WriteSingleByteFont(table, KnownOrNoChange(record.singleByteFontPosition, kSingleByteFontList));
  WritePrintSpeed(table, KnownOrNoChange(record.printSpeedPosition, kPrintSpeedList));
}

}  // namespace pinset
