// The four list positions a status file keeps, and their memory-switch pins: the setting page's
// own pin rules, applied where no page is at hand.
#include "pinset/files/StatusSelections.h"

#include "pinset/protocol/SettingPins.h"

namespace pinset {

void DeriveSelections(const SwitchTable& table, StatusRecord& record) {
  if (const std::optional<int> speed = ReadPrintSpeed(table)) record.printSpeedPosition = *speed;
  record.singleByteFontPosition = ReadSingleByteFont(table);
  if (const std::optional<int> codePage = ReadCodePage(table)) record.codePagePosition = *codePage;
  record.emulationPosition = ReadEmulation(table);
}

void ApplySelections(const StatusRecord& record, SwitchTable& table) {
  // A position its list lacks (the page showed no selection, e.g. print speed pins with 1.3 on)
  // writes nothing: the pins stay as the file's rows have them, as in Pinset's own load.
  WriteEmulation(table, record.emulationPosition);
  WriteCodePage(table, record.codePagePosition);
  WriteSingleByteFont(table, record.singleByteFontPosition);
  WritePrintSpeed(table, record.printSpeedPosition);
}

}  // namespace pinset
