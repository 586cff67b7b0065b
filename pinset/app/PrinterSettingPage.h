// The "Printer Setting" tab of the status dialog (page 131): the printer's identity texts and the
// named settings (code page, fonts, emulation, print speed) whose lists write and are derived from
// memory-switch pins, and power save with its entrance time.
#pragma once

#include "pinset/protocol/SettingPins.h"
#include "pinset/protocol/StatusRecord.h"
#include "ui/Dialog.h"

namespace pinset {

class PrinterSettingPage : public ui::Dialog {
 public:
  // The page edits the switch table of `record` and sets its double-byte font code.
  explicit PrinterSettingPage(StatusRecord& record);

  bool OnInitDialog() override;

  // Enable true: derives the list positions from the switch table and unlocks the page. Enable
  // false: clears the texts, takes the selection off the code page, print speed and emulation
  // lists, and locks the page. Either does nothing until the page is active.
  void Load(bool enable);
  void SetActive(bool active) { active_ = active; }
  bool Active() const { return active_; }
  // "Initialize Status": power save off after 48 s, the first entry after "No Change" in every
  // list. Writes no pins.
  void ResetToDefaults();
  // Locks every list, both power-save radios and the entrance time.
  void LockAll();
  void LockDoubleByteAndCodePage();
  // Paints the page now, while the dialog holds its thread for an exchange.
  void Repaint() { Host().UpdateNow(); }

  // The identity texts, kept for the life of the page; ShowTexts puts them on the page.
  PrinterTexts& Texts() { return texts_; }
  void ShowTexts();

  bool PowerSaveEnabled();
  // The entrance time as the field holds it (0 for an empty field).
  int EntranceTime();
  void SetPowerSave(bool enabled, int entranceTime);
  void SetEntranceTime(int seconds);

  // Chooses `position` in list `listId` as if the user had, writing its pins.
  void ChoosePosition(int listId, int position);
  int DoubleBytePosition();
  // The six selections the status record remembers: emulation, code page, single-byte font,
  // power save, entrance time, print speed.
  void RememberSelections(StatusRecord& record);

 private:
  void OnCodePage();
  void OnPrintSpeed();
  void OnEmulation();
  void OnSingleByteFont();
  void OnDoubleByteFont();
  int Position(int listId);
  void EnableLists(bool enable);
  void EnablePowerSave(bool enable);

  StatusRecord& record_;
  PrinterTexts texts_;
  bool active_ = false;
  // Switch 12 as last loaded (all Off until then): what "No Change" in the double-byte list puts back.
  PinRow loadedSwitch12_{};
};

}  // namespace pinset
