// The status dialog's tab control and its two pages.
#include "pinset/app/SettingsTab.h"

#include "pinset/app/StatusDialogIds.h"

namespace pinset {

void SettingsTab::Create(ui::DialogHost& dialog) {
  ui::TabControl& tab = dialog.Tab(kIdcSettingsTab);
  tab.AddPage("Memory switch", switches_);
  tab.AddPage("Printer Setting", settings_);
  switches_.SetActive(false);
  settings_.SetActive(false);
}

void SettingsTab::OnSelected(int index) {
  if (index == kMemorySwitchTab) switches_.Show(switches_.PageNumber(), true);
  if (index == kPrinterSettingTab) settings_.Load(true);
}

}  // namespace pinset
