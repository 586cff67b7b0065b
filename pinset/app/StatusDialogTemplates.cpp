// The descriptions of the status dialog (dialog 130), its two setting pages (105 and 131) and its
// waiting window (101).
#include "pinset/app/PinsetTemplates.h"

#include <string>

#include "pinset/app/StatusDialogIds.h"

namespace pinset {
namespace {

using ui::ControlClass;
using ui::kNoId;

// Every combo box on both pages uses this height: the eight pin lists of the memory switch page
// and the five lists added through AddListGroup. Changing it resizes all thirteen at once.
constexpr int kListHeight = 100;  // a drop-down list with its list open

// Builds the status dialog. A tab control on the left holds the two setting pages, and a column of
// eight buttons on the right sits in two group boxes plus Exit. A labelled progress bar runs along
// the bottom.
ui::DialogTemplate BuildStatus() {
  ui::DialogTemplate t;
  t.id = kIddStatus;
  t.symbol = "IDD_PINSET_STATUS";
  t.caption = "Printer Status";
  t.width = 446;
  t.height = 242;
  std::vector<ui::ControlEntry>& c = t.controls;
  // At 340 by 210, the tab is larger than the 332 by 190 that BuildMemorySwitch and
  // BuildPrinterSetting give both pages, so the page sizes and this size must change together.
  c.push_back({kIdcSettingsTab, ControlClass::Tab, "", 7, 7, 340, 210, ui::kTabStop});
  c.push_back({kNoId, ControlClass::GroupBox, "Setup Status", 354, 7, 86, 94, ui::kGroup});
  c.push_back({kIdcPrintStatus, ControlClass::PushButton, "Print Status", 361, 20, 72, 16, ui::kTabStop});
  c.push_back({kIdcPrintCodepage, ControlClass::PushButton, "Print Codepage", 361, 39, 72, 16, ui::kTabStop});
  c.push_back({kIdcGetStatus, ControlClass::PushButton, "Get Status", 361, 58, 72, 16, ui::kTabStop});
  c.push_back({kIdcSetStatus, ControlClass::PushButton, "Set Status", 361, 77, 72, 16, ui::kTabStop});
  c.push_back({kNoId, ControlClass::GroupBox, "User Status Setting", 354, 106, 86, 75, ui::kGroup});
  c.push_back({kIdcSaveStatus, ControlClass::PushButton, "Save Status", 361, 119, 72, 16, ui::kTabStop});
  c.push_back({kIdcLoadStatus, ControlClass::PushButton, "Load Status", 361, 138, 72, 16, ui::kTabStop});
  c.push_back({kIdcInitializeStatus, ControlClass::PushButton, "Initialize Status", 361, 157, 72, 16, ui::kTabStop});
  // Exit sits at y 196, below the second group box, which ends at 106 + 75 = 181. Its kGroup
  // separates it from the buttons above.
  c.push_back({kIdcStatusExit, ControlClass::PushButton, "Exit", 361, 196, 72, 16, ui::kGroup | ui::kTabStop});
  c.push_back({kNoId, ControlClass::Label, "Progess :", 7, 225, 36, 8, 0});
  // This is the bar a font download borrows. It runs from x 46 to 440, the right edge of the
  // button column (354 + 86).
  c.push_back({kIdcStatusProgress, ControlClass::Progress, "", 46, 224, 394, 10, 0});
  return t;
}

// Builds the memory switch child page: one label and drop-down list per pin, then the switch
// number row with Back and Next. Each list and both buttons start disabled. Each label starts as
// the reserved text that PresentationOf also gives an unnamed pin.
ui::DialogTemplate BuildMemorySwitch() {
  ui::DialogTemplate t;
  t.id = kIddMemorySwitch;
  t.symbol = "IDD_PINSET_MEMORY_SWITCH";
  t.kind = ui::WindowKind::ChildPage;
  t.width = 332;
  t.height = 190;
  std::vector<ui::ControlEntry>& c = t.controls;
  c.push_back({kNoId, ControlClass::GroupBox, "Virtual Memory Switch Status Display", 4, 2, 324, 184, 0});
  for (int pin = 1; pin <= 8; ++pin) {
    // Rows are 18 apart from y 16: pin 1 at 16, pin 8 at 16 + 7 * 18 = 142, so all eight rows sit
    // above the MSW row at 163 to 166.
    const int y = 16 + (pin - 1) * 18;
    c.push_back({kIdcPinLabels[pin - 1], ControlClass::Label, "[PIN " + std::to_string(pin) + "] Reserved", 12, y + 2,
                 210, 8, 0});
    c.push_back({kIdcPinLists[pin - 1], ControlClass::ComboBox, "", 224, y, 96, kListHeight,
                 ui::kDisabled | ui::kTabStop});
  }
  c.push_back({kNoId, ControlClass::Label, "MSW :", 12, 166, 24, 8, 0});
  // The switch number starts at "1", the first switch the page shows.
  c.push_back({kIdcSwitchNumber, ControlClass::Label, "1", 38, 166, 20, 8, 0});
  c.push_back({kIdcSwitchSpare, ControlClass::Label, "", 60, 166, 40, 8, 0});
  // Both buttons start disabled, like the lists.
  c.push_back({kIdcBack, ControlClass::PushButton, "< &Back", 212, 163, 52, 15, ui::kDisabled | ui::kTabStop});
  c.push_back({kIdcNext, ControlClass::PushButton, "&Next >", 268, 163, 52, 15, ui::kDisabled | ui::kTabStop});
  return t;
}

// One group of the printer setting page holding one drop-down list.
void AddListGroup(std::vector<ui::ControlEntry>& c, int x, int y, const char* title, int list) {
  // The box is 160 by 34. The list is inset 8 across and 13 down, and its 144 width leaves 8 free
  // on the right (8 + 144 = 152 of 160).
  c.push_back({kNoId, ControlClass::GroupBox, title, x, y, 160, 34, 0});
  c.push_back({list, ControlClass::ComboBox, "", x + 8, y + 13, 144, kListHeight, ui::kDisabled | ui::kTabStop});
}

// Builds the printer setting child page: three information texts on top, then two columns of
// groups at x 4 and x 168. The left column holds double byte font, code page and emulation; the
// right holds single byte font, print speed and power save. Every input starts disabled.
ui::DialogTemplate BuildPrinterSetting() {
  ui::DialogTemplate t;
  t.id = kIddPrinterSetting;
  t.symbol = "IDD_PINSET_PRINTER_SETTING";
  t.kind = ui::WindowKind::ChildPage;
  t.width = 332;
  t.height = 190;
  std::vector<ui::ControlEntry>& c = t.controls;
  c.push_back({kNoId, ControlClass::Label, "Printer Model :", 8, 8, 62, 8, 0});
  c.push_back({kIdcPrinterModel, ControlClass::Label, "", 72, 8, 92, 8, 0});
  c.push_back({kNoId, ControlClass::Label, "Firmware Version :", 170, 8, 66, 8, 0});
  c.push_back({kIdcFirmwareVersion, ControlClass::Label, "", 238, 8, 90, 8, 0});
  c.push_back({kNoId, ControlClass::Label, "Language :", 8, 22, 62, 8, 0});
  c.push_back({kIdcLanguage, ControlClass::Label, "", 72, 22, 92, 8, 0});
  // Rows step by 40 from y 38 (38, 78, 118), so each 34-high group leaves a gap of 6 before the
  // next.
  AddListGroup(c, 4, 38, "Double byte Font selection", kIdcDoubleByteList);
  AddListGroup(c, 4, 78, "Default Code Page", kIdcCodePageList);
  AddListGroup(c, 4, 118, "Emulation", kIdcEmulationList);
  AddListGroup(c, 168, 38, "Single Byte Font Selection", kIdcSingleByteList);
  AddListGroup(c, 168, 78, "Print Speed", kIdcPrintSpeedList);
  // The power save box is 56 high rather than 34 so it holds both the radio row and the entrance
  // time row; it ends at 174, inside the page height of 190.
  c.push_back({kNoId, ControlClass::GroupBox, "Power Save Mode", 168, 118, 160, 56, 0});
  c.push_back({kIdcPowerSaveDisable, ControlClass::RadioButton, "Disable", 176, 132, 60, 10,
               ui::kGroup | ui::kTabStop | ui::kDisabled});
  c.push_back({kIdcPowerSaveEnable, ControlClass::RadioButton, "Enable", 244, 132, 60, 10, ui::kDisabled});
  c.push_back({kNoId, ControlClass::Label, "Enterance time(sec) :", 176, 154, 80, 8, ui::kGroup});
  // kDigitsOnly keeps the entrance time field to digits.
  c.push_back({kIdcEntranceTime, ControlClass::Edit, "", 258, 152, 40, 13,
               ui::kTabStop | ui::kDigitsOnly | ui::kDisabled});
  return t;
}

// Builds the waiting window: no title bar, kept on top, with one centred label. The 144-wide label
// leaves 8 on each side of the 160 width.
ui::DialogTemplate BuildWait() {
  ui::DialogTemplate t;
  t.id = kIddWait;
  t.symbol = "IDD_PINSET_WAIT";
  t.caption = "Please wait";
  t.titleBar = false;
  t.topmost = true;
  t.width = 160;
  t.height = 30;
  t.controls = {{kIdcWaitText, ControlClass::Label, "Please wait...... During Initializing", 8, 11, 144, 8, ui::kCentred}};
  return t;
}

}  // namespace

// Each accessor builds its template on first call into a function-local static, which C++11
// initialises once even across threads. Later calls return the same object, so the returned
// reference stays valid for the rest of the program.
const ui::DialogTemplate& StatusDialogTemplate() {
  static const ui::DialogTemplate t = BuildStatus();
  return t;
}

const ui::DialogTemplate& MemorySwitchPageTemplate() {
  static const ui::DialogTemplate t = BuildMemorySwitch();
  return t;
}

const ui::DialogTemplate& PrinterSettingPageTemplate() {
  static const ui::DialogTemplate t = BuildPrinterSetting();
  return t;
}

const ui::DialogTemplate& WaitWindowTemplate() {
  static const ui::DialogTemplate t = BuildWait();
  return t;
}

}  // namespace pinset
