// The status dialog's tab control (1010) with its two pages, "Memory switch" and "Printer
// Setting", both editing the dialog's status record. Choosing a tab brings its page up to date.
#pragma once

#include "pinset/app/MemorySwitchPage.h"
#include "pinset/app/PrinterSettingPage.h"
#include "pinset/protocol/StatusRecord.h"
#include "ui/DialogHost.h"

namespace pinset {

class SettingsTab {
 public:
  explicit SettingsTab(StatusRecord& record) : switches_(record.switches), settings_(record) {}

  // Makes both pages in the tab control of `dialog`, inactive; the first tab is selected.
  void Create(ui::DialogHost& dialog);
  // The user chose tab `index`: the memory switch page is shown usable at its page, or the
  // printer setting page loaded usable.
  void OnSelected(int index);

  MemorySwitchPage& Switches() { return switches_; }
  PrinterSettingPage& Settings() { return settings_; }

 private:
  MemorySwitchPage switches_;
  PrinterSettingPage settings_;
};

}  // namespace pinset
