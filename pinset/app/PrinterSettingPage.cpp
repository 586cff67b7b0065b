// The printer setting page: the lists and their pins, loading and locking, power save, the texts.
#include "pinset/app/PrinterSettingPage.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "pinset/app/PinsetTemplates.h"
#include "pinset/app/StatusDialogIds.h"
#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/SettingLists.h"

namespace pinset {
namespace {

// The five lists that EnableLists locks and unlocks together and that ResetToDefaults resets; the
// power-save controls are handled apart.
constexpr int kSettingLists[] = {kIdcCodePageList, kIdcPrintSpeedList, kIdcEmulationList, kIdcSingleByteList,
                                 kIdcDoubleByteList};
// The entrance time, in seconds, that ResetToDefaults puts in the field.
constexpr int kDefaultEntranceTime = 48;

}  // namespace

PrinterSettingPage::PrinterSettingPage(StatusRecord& record)
    : ui::Dialog(PrinterSettingPageTemplate()), record_(record) {
  loadedSwitch12_.fill(Off);
  // Pin slots are used from 1 to 8, as the status dialog's initialize loop shows; slot 0 is set to
  // 0 instead of Off.
  loadedSwitch12_[0] = 0;
  // Each handler writes the list's current position into the pins of `record_.switches`, whether
  // the user or ChoosePosition changed it.
  On(kIdcCodePageList, ui::Event::SelectionChanged, &PrinterSettingPage::OnCodePage);
  On(kIdcPrintSpeedList, ui::Event::SelectionChanged, &PrinterSettingPage::OnPrintSpeed);
  On(kIdcEmulationList, ui::Event::SelectionChanged, &PrinterSettingPage::OnEmulation);
  On(kIdcSingleByteList, ui::Event::SelectionChanged, &PrinterSettingPage::OnSingleByteFont);
  On(kIdcDoubleByteList, ui::Event::SelectionChanged, &PrinterSettingPage::OnDoubleByteFont);
}

bool PrinterSettingPage::OnInitDialog() {
  const std::pair<int, const std::vector<std::string>*> lists[] = {
      {kIdcCodePageList, &kCodePageList},       {kIdcPrintSpeedList, &kPrintSpeedList},
      {kIdcEmulationList, &kEmulationList},     {kIdcSingleByteList, &kSingleByteFontList},
      {kIdcDoubleByteList, &kDoubleByteFontList}};
  for (const auto& [id, entries] : lists) {
    ui::ListBoxControl& list = Host().Combo(id);
    for (const std::string& entry : *entries) list.Add(entry);
  }
  // Only the code page and double-byte lists get a starting selection; the others stay empty until
  // Load or a reset.
  Host().Combo(kIdcCodePageList).SetCurrent(0);
  Host().Combo(kIdcDoubleByteList).SetCurrent(0);
  return true;
}

int PrinterSettingPage::Position(int listId) { return Host().Combo(listId).Current(); }

void PrinterSettingPage::EnableLists(bool enable) {
  for (int id : kSettingLists) Host().Item(id).Enable(enable);
}

void PrinterSettingPage::EnablePowerSave(bool enable) {
  Host().Item(kIdcPowerSaveDisable).Enable(enable);
  Host().Item(kIdcPowerSaveEnable).Enable(enable);
  Host().Item(kIdcEntranceTime).Enable(enable);
}

void PrinterSettingPage::Load(bool enable) {
  // The page is inactive until the dialog calls SetActive(true) after a get, an initialize or a
  // load, so a Load before that changes nothing.
  if (!active_) return;
  const SwitchTable& table = record_.switches;
  if (!enable) {
    texts_ = PrinterTexts{};
    ShowTexts();
    // The single-byte and double-byte lists keep their selections; only these three are emptied.
    for (int id : {kIdcCodePageList, kIdcPrintSpeedList, kIdcEmulationList}) Host().Combo(id).SetCurrent(-1);
    EnableLists(false);
    EnablePowerSave(false);
    return;
  }
  // Print speed and code page are moved only when the table yields a position; otherwise the list
  // keeps its previous selection.
  if (const std::optional<int> speed = ReadPrintSpeed(table)) Host().Combo(kIdcPrintSpeedList).SetCurrent(*speed);
  Host().Combo(kIdcSingleByteList).SetCurrent(ReadSingleByteFont(table));
  // Taken on every usable load, so "No Change" in the double-byte list restores switch 12 as the
  // printer last reported it.
  loadedSwitch12_ = RowOf(table, 12);
  if (const std::optional<int> codePage = ReadCodePage(table)) Host().Combo(kIdcCodePageList).SetCurrent(*codePage);
  Host().Combo(kIdcEmulationList).SetCurrent(ReadEmulation(table));
  EnableLists(true);
  EnablePowerSave(true);
}

void PrinterSettingPage::ResetToDefaults() {
  SetPowerSave(false, kDefaultEntranceTime);
  // Position 1 is the first entry after "No Change" at position 0; SetCurrent raises no selection
  // event here, unlike ChoosePosition, so no pins change.
  for (int id : kSettingLists) Host().Combo(id).SetCurrent(1);
}

void PrinterSettingPage::LockAll() {
  EnableLists(false);
  EnablePowerSave(false);
}

// Used while a font download starts, so the two lists stay fixed during it.
void PrinterSettingPage::LockDoubleByteAndCodePage() {
  Host().Item(kIdcDoubleByteList).Enable(false);
  Host().Item(kIdcCodePageList).Enable(false);
}

void PrinterSettingPage::ShowTexts() {
  Host().Item(kIdcFirmwareVersion).SetText(texts_.firmwareVersion);
  Host().Item(kIdcPrinterModel).SetText(texts_.printerModel);
  Host().Item(kIdcLanguage).SetText(texts_.fontLanguage);
}

bool PrinterSettingPage::PowerSaveEnabled() {
  return Host().Button(kIdcPowerSaveEnable).IsChecked();
}

int PrinterSettingPage::EntranceTime() {
  const std::string text = Host().Item(kIdcEntranceTime).Text();
  // strtol reads the leading digits and gives 0 for text with none; for example "30s" gives 30 and
  // "abc" gives 0.
  const long seconds = std::strtol(text.c_str(), nullptr, 10);
  // Clamped because long can be wider than int; an out-of-range value then fails the status
  // dialog's 6-to-255 check.
  return static_cast<int>(seconds > INT_MAX ? INT_MAX : seconds < INT_MIN ? INT_MIN : seconds);
}

void PrinterSettingPage::SetPowerSave(bool enabled, int entranceTime) {
  // Both radios are set explicitly, so exactly one is checked afterwards.
  Host().Button(kIdcPowerSaveDisable).SetCheck(!enabled);
  Host().Button(kIdcPowerSaveEnable).SetCheck(enabled);
  SetEntranceTime(entranceTime);
}

void PrinterSettingPage::SetEntranceTime(int seconds) { Host().Item(kIdcEntranceTime).SetText(std::to_string(seconds)); }

void PrinterSettingPage::ChoosePosition(int listId, int position) {
  Host().Combo(listId).SetCurrent(position);
  // Dispatch runs the same handler as a user's choice, so the pins for `position` are written.
  Dispatch(listId, ui::Event::SelectionChanged, position);
}

int PrinterSettingPage::DoubleBytePosition() { return Position(kIdcDoubleByteList); }

void PrinterSettingPage::RememberSelections(StatusRecord& record) {
  record.emulationPosition = Position(kIdcEmulationList);
  record.codePagePosition = Position(kIdcCodePageList);
  record.singleByteFontPosition = Position(kIdcSingleByteList);
  record.powerSaveEnabled = PowerSaveEnabled() ? 1 : 0;
  record.entranceTime = EntranceTime();
  record.printSpeedPosition = Position(kIdcPrintSpeedList);
}

void PrinterSettingPage::OnCodePage() { WriteCodePage(record_.switches, Position(kIdcCodePageList)); }

void PrinterSettingPage::OnPrintSpeed() { WritePrintSpeed(record_.switches, Position(kIdcPrintSpeedList)); }

void PrinterSettingPage::OnEmulation() { WriteEmulation(record_.switches, Position(kIdcEmulationList)); }

void PrinterSettingPage::OnSingleByteFont() { WriteSingleByteFont(record_.switches, Position(kIdcSingleByteList)); }

void PrinterSettingPage::OnDoubleByteFont() {
  const int position = Position(kIdcDoubleByteList);
  // -1 means nothing is selected, and no pins are written then.
  if (position < 0) return;
  const DoubleByteChoice choice = WriteDoubleByteFont(record_.switches, position, loadedSwitch12_);
  record_.doubleByteFontCode = choice.doubleByteFontCode;
  // A choice that locks the code page puts it back on "No Change" and disables it; any other
  // choice enables the list again.
  if (choice.locksCodePage) Host().Combo(kIdcCodePageList).SetCurrent(0);
  Host().Item(kIdcCodePageList).Enable(!choice.locksCodePage);
}

}  // namespace pinset
