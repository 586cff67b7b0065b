// The descriptions of the command test editor (147) and of "Select Range(0~255)" (148), "Select
// Codepage" (149) and "Select Address" (151).
#include "pinset/app/CommandEditorTemplates.h"

#include "pinset/app/CommandEditorIds.h"

namespace pinset {
namespace {

using ui::ControlClass;
using ui::kNoId;

// Every button and check box of the editor gets this style: a tab stop and nothing more.
constexpr uint32_t kButton = ui::kTabStop;

// The sizes fit the layout: the outer boxes start at 7 and are 316 wide, so 7 + 316 + 7 = 330, the
// dialog's width; the bottom row ends at 279 + 14 = 293, which leaves 7 of the height 300.
ui::DialogTemplate BuildEditor() {
  ui::DialogTemplate t;
  t.id = kIddCommandTestEditor;
  t.symbol = "IDD_PINSET_COMMAND_EDITOR";
  t.caption = "Command Test Editor";
  t.width = 330;
  t.height = 300;
  auto& c = t.controls;
  // Group boxes have no id and take no events; they only frame and name the controls inside them.
  c.push_back({kNoId, ControlClass::GroupBox, "Command  (Hex Value, Ex: 1d 61 ff 0a)    ", 7, 7, 316, 92, 0});
  // This multi-line field is the one whose text the editor rereads before every action.
  c.push_back({kIdcCommandText, ControlClass::Edit, "", 14, 19, 302, 60, ui::kMultiLine | ui::kTabStop});
  c.push_back({kNoId, ControlClass::Label,
               "* After Editing the Command, Click the Command Write Button to send the Printer", 14, 84, 302, 8, 0});
  // The two boxes are 155 wide and sit side by side: 7 + 155 = 162, a gap of 6 to 168, and 168 +
  // 155 = 323, the right edge of the boxes above.
  c.push_back({kNoId, ControlClass::GroupBox, "Write to the Printer", 7, 103, 155, 30, 0});
  c.push_back({kIdcWriteCommand, ControlClass::PushButton, "Write Command", 14, 114, 141, 14, kButton});
  c.push_back({kNoId, ControlClass::GroupBox, "Test Printing", 168, 103, 155, 30, 0});
  c.push_back({kIdcPrintTestString, ControlClass::PushButton, "Print Test String", 175, 114, 141, 14, kButton});

  // This box runs from 137 to 223 and holds the Font, Alignment and Cut and Feeding boxes, laid
  // across 14 to 316.
  c.push_back({kNoId, ControlClass::GroupBox, "Printing Option", 7, 137, 316, 86, 0});
  c.push_back({kNoId, ControlClass::GroupBox, "Font", 14, 148, 130, 70, 0});
  c.push_back({kIdcFontA, ControlClass::PushButton, "Font A", 20, 160, 55, 14, kButton});
  c.push_back({kIdcFontB, ControlClass::PushButton, "Font B", 82, 160, 55, 14, kButton});
  // Bold and Underline are check boxes, not push buttons, so the editor reads their ticked state
  // to choose between the on and off commands.
  c.push_back({kIdcBold, ControlClass::CheckBox, "Bold", 20, 180, 55, 10, kButton});
  c.push_back({kIdcUnderline, ControlClass::CheckBox, "Underline", 82, 180, 55, 10, kButton});
  // Line Spacing and Select Codepage open the small dialogs; the Codepage button is 58 wide to fit
  // its label.
  c.push_back({kIdcLineSpacing, ControlClass::PushButton, "Line Spacing", 20, 197, 55, 14, kButton});
  c.push_back({kIdcSelectCodepage, ControlClass::PushButton, "Select Codepage", 82, 197, 58, 14, kButton});
  c.push_back({kNoId, ControlClass::GroupBox, "Alignment", 150, 148, 80, 70, 0});
  c.push_back({kIdcAlignLeft, ControlClass::PushButton, "Left Alignment", 156, 160, 68, 14, kButton});
  c.push_back({kIdcAlignCenter, ControlClass::PushButton, "Center Alignment", 156, 178, 68, 14, kButton});
  c.push_back({kIdcAlignRight, ControlClass::PushButton, "Right Alignment", 156, 196, 68, 14, kButton});
  c.push_back({kNoId, ControlClass::GroupBox, "Cut and Feeding", 236, 148, 80, 70, 0});
  c.push_back({kIdcPaperCut, ControlClass::PushButton, "Paper Cut", 242, 160, 68, 14, kButton});
  c.push_back({kIdcFeed, ControlClass::PushButton, "Feed", 242, 178, 68, 14, kButton});

  // The Etc box holds the NV Image and Cash Drawer boxes, ending at 227 + 44 = 271, above the
  // bottom row at 279.
  c.push_back({kNoId, ControlClass::GroupBox, "Etc", 7, 227, 316, 44, 0});
  c.push_back({kNoId, ControlClass::GroupBox, "NV Image", 14, 236, 100, 30, 0});
  c.push_back({kIdcPrintNvImage, ControlClass::PushButton, "Print NV Image", 20, 247, 88, 14, kButton});
  c.push_back({kNoId, ControlClass::GroupBox, "Cash Drawer", 120, 236, 196, 30, 0});
  c.push_back({kIdcOpenDrawer1, ControlClass::PushButton, "Open Drawer1 50ms(2pin)", 126, 247, 92, 14, kButton});
  c.push_back({kIdcOpenDrawer2, ControlClass::PushButton, "Open Drawer2 50ms(5pin)", 222, 247, 88, 14, kButton});

  c.push_back({kIdcClearText, ControlClass::PushButton, "Clear", 7, 279, 50, 14, kButton});
  c.push_back({kIdcSaveCommand, ControlClass::PushButton, "Save", 62, 279, 50, 14, kButton});
  c.push_back({kIdcLoadCommand, ControlClass::PushButton, "Load", 117, 279, 50, 14, kButton});
  // "Close" carries the OK id, so closing goes through the dialog's OK handling.
  c.push_back({ui::kIdOk, ControlClass::PushButton, "Close", 273, 279, 50, 14, kButton});
  return t;
}

// The spin control starts at x 60 = 10 + 50, right against the number field's edge.
ui::DialogTemplate BuildRange() {
  ui::DialogTemplate t;
  t.id = kIddSelectRange;
  t.symbol = "IDD_PINSET_SELECT_RANGE";
  t.caption = "Select Range(0~255)";
  t.width = 150;
  t.height = 62;
  t.controls = {
      {kIdcRangeValue, ControlClass::Edit, "0", 10, 10, 50, 13, ui::kDigitsOnly | ui::kTabStop},
      {kIdcRangeSpin, ControlClass::UpDown, "", 60, 10, 11, 13, 0},
      {kIdcDefaultLineSpacing, ControlClass::CheckBox, "Default Line Spacing", 10, 30, 90, 10, ui::kTabStop},
      {ui::kIdOk, ControlClass::DefaultButton, "OK", 93, 41, 50, 14, ui::kGroup | ui::kTabStop},
  };
  return t;
}

ui::DialogTemplate BuildCodepage() {
  ui::DialogTemplate t;
  t.id = kIddSelectCodepage;
  t.symbol = "IDD_PINSET_SELECT_CODEPAGE";
  t.caption = "Select Codepage";
  t.width = 180;
  t.height = 50;
  t.controls = {
      {kIdcCodepageList, ControlClass::ComboBox, "", 10, 10, 160, 120, ui::kTabStop},
      {ui::kIdOk, ControlClass::DefaultButton, "OK", 120, 29, 50, 14, ui::kGroup | ui::kTabStop},
  };
  return t;
}

ui::DialogTemplate BuildAddress() {
  ui::DialogTemplate t;
  t.id = kIddSelectAddress;
  t.symbol = "IDD_PINSET_SELECT_ADDRESS";
  t.caption = "Select Address";
  t.width = 130;
  t.height = 50;
  t.controls = {
      {kIdcAddressList, ControlClass::ComboBox, "", 10, 10, 60, 80, ui::kEditable | ui::kTabStop},
      {ui::kIdOk, ControlClass::DefaultButton, "OK", 72, 29, 50, 14, ui::kGroup | ui::kTabStop},
  };
  return t;
}

}  // namespace

// Each description is built once, on the first call, as a function-local static; the returned
// reference stays valid until the program ends.
const ui::DialogTemplate& CommandTestEditorTemplate() {
  static const ui::DialogTemplate t = BuildEditor();
  return t;
}

const ui::DialogTemplate& SelectRangeTemplate() {
  static const ui::DialogTemplate t = BuildRange();
  return t;
}

const ui::DialogTemplate& SelectCodepageTemplate() {
  static const ui::DialogTemplate t = BuildCodepage();
  return t;
}

const ui::DialogTemplate& SelectAddressTemplate() {
  static const ui::DialogTemplate t = BuildAddress();
  return t;
}

std::vector<const ui::DialogTemplate*> CommandEditorDialogTemplates() {
  return {&CommandTestEditorTemplate(), &SelectRangeTemplate(), &SelectCodepageTemplate(), &SelectAddressTemplate()};
}

}  // namespace pinset
