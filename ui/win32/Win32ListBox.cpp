// List boxes and combo boxes of the Windows host.
#include "ui/win32/Win32ListBox.h"

namespace ui {

std::unique_ptr<Win32Control> MakeWin32ListBox(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32Entries<ListBoxControl>>(dialog, entry);
}

}  // namespace ui
