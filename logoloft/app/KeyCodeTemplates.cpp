// The descriptions of the key-code list (132), key-code download (133), key-code entry (138),
// flash logo list (139) and two-colour download (140) dialogs.
#include "logoloft/app/KeyCodeTemplates.h"

#include "logoloft/app/KeyCodeIds.h"

namespace logoloft {
namespace {

using ui::ControlClass;
using ui::kNoId;

// A key code is typed as two characters.
constexpr int kKeyCodeChars = 2;

// Each control row is: id, class, text, x, y, width, height and style flags. The edit rows carry
// two more fields, ending with kKeyCodeChars.
ui::DialogTemplate BuildKeyCodeList() {
  ui::DialogTemplate t;
  t.id = kIddKeyCodeList;
  t.symbol = "IDD_LOGOLOFT_KEYCODE_LIST";
  t.caption = "NV Image";  // the model name replaces it when it opens
  t.width = 190;
  t.height = 160;
  // The buttons stack in one column at x 96, 18 apart (18, 36, 54, 72, 90). kGroup starts a new
  // tab group at the list, the first button, the custom edit and "Close".
  t.controls = {
      {kNoId, ControlClass::Label, "NV Image Address", 7, 7, 80, 8, 0},
      {kIdcNvList, ControlClass::ListBox, "", 7, 18, 80, 134, ui::kGroup | ui::kTabStop},
      {kIdcGetAddressList, ControlClass::PushButton, "Get Address List", 96, 18, 86, 14, ui::kGroup | ui::kTabStop},
      {kIdcNvRemove, ControlClass::PushButton, "Remove", 96, 36, 86, 14, ui::kTabStop},
      {kIdcNvRemoveAll, ControlClass::PushButton, "Remove All", 96, 54, 86, 14, ui::kTabStop},
      {kIdcNvPrint, ControlClass::PushButton, "Print", 96, 72, 86, 14, ui::kTabStop},
      {kIdcNvPrintAll, ControlClass::PushButton, "Print All", 96, 90, 86, 14, ui::kTabStop},
      {kNoId, ControlClass::GroupBox, "Custom address ", 96, 106, 86, 28, 0},
      {kIdcCustomKeyCode, ControlClass::Edit, "00", 102, 117, 30, 12, ui::kGroup | ui::kTabStop, 0, kKeyCodeChars},
      {kIdcCustomPrint, ControlClass::PushButton, "Print", 138, 116, 38, 14, ui::kTabStop},
      {ui::kIdOk, ControlClass::PushButton, "Close", 96, 140, 86, 14, ui::kGroup | ui::kTabStop},
  };
  return t;
}

// Dialog 133 is 300 by 170. The free memory and progress text labels start empty.
ui::DialogTemplate BuildKeyCodeDownload() {
  ui::DialogTemplate t;
  t.id = kIddKeyCodeDownload;
  t.symbol = "IDD_LOGOLOFT_KEYCODE_DOWNLOAD";
  t.caption = "NV Download Manager";  // the model name goes in front when it opens
  t.width = 300;
  t.height = 170;
  // The user-defined download button text holds a "\r\n" line break, so it carries kMultiLine to
  // show on two lines within its height of 20.
  t.controls = {
      {kNoId, ControlClass::GroupBox, "Used Address", 7, 7, 80, 140, 0},
      {kIdcUsedAddresses, ControlClass::ListBox, "", 13, 19, 68, 122, ui::kGroup | ui::kTabStop},
      {kNoId, ControlClass::Label, "If printer interface is USB, it doesn't display used addresses", 7, 150, 286, 8, 0},
      {kNoId, ControlClass::GroupBox, "Download Status", 93, 7, 200, 64, 0},
      {kNoId, ControlClass::Label, "Available printer flash memory :", 99, 19, 110, 8, 0},
      {kIdcFreeMemory, ControlClass::Label, "", 210, 19, 50, 8, 0},
      {kNoId, ControlClass::Label, "Byte", 262, 19, 24, 8, 0},
      {kIdcNvProgressText, ControlClass::Label, "", 99, 33, 188, 8, 0},
      {kIdcNvProgress, ControlClass::Progress, "", 99, 47, 188, 12, 0},
      {kNoId, ControlClass::GroupBox, "Memory Function", 93, 75, 200, 72, 0},
      {kIdcGetAddress, ControlClass::PushButton, "Get Address", 99, 87, 92, 14, ui::kGroup | ui::kTabStop},
      {kIdcDeleteAddress, ControlClass::PushButton, "Delete Address", 195, 87, 92, 14, ui::kTabStop},
      {kIdcAutoDownload, ControlClass::PushButton, "Auto Address Download", 99, 105, 92, 20, ui::kTabStop},
      {kIdcUserDefinedDownload, ControlClass::PushButton, "User Defined Address \r\nDownload", 195, 105, 92, 20,
       ui::kTabStop | ui::kMultiLine},
      {kIdcNvSaveFile, ControlClass::PushButton, "Save File..", 99, 128, 92, 14, ui::kTabStop},
      {ui::kIdOk, ControlClass::PushButton, "Exit", 195, 128, 92, 14, ui::kTabStop},
  };
  return t;
}

// OK is the default button; Cancel is an ordinary push button with kIdCancel.
ui::DialogTemplate BuildKeyCodeEntry() {
  ui::DialogTemplate t;
  t.id = kIddKeyCodeEntry;
  t.symbol = "IDD_LOGOLOFT_KEYCODE_ENTRY";
  t.caption = "Set NV Image Address";
  t.width = 210;
  t.height = 92;
  // The address edit starts as "00" and is limited to kKeyCodeChars, like the custom address edit
  // of dialog 132.
  t.controls = {
      {kNoId, ControlClass::GroupBox, "Image Address Configuration", 7, 7, 196, 58, 0},
      {kNoId, ControlClass::Label, "Input a address to use for registration of NV image", 13, 19, 186, 8, 0},
      {kNoId, ControlClass::Label, "( Ex. 01... A0,  A1.... )", 13, 30, 186, 8, 0},
      {kNoId, ControlClass::Label, "Address :", 13, 46, 40, 8, 0},
      {kIdcKeyCodeEdit, ControlClass::Edit, "00", 56, 44, 30, 12, ui::kGroup | ui::kTabStop, 0, kKeyCodeChars},
      {ui::kIdOk, ControlClass::DefaultButton, "OK", 97, 70, 50, 14, ui::kGroup | ui::kTabStop},
      {ui::kIdCancel, ControlClass::PushButton, "Cancel", 153, 70, 50, 14, ui::kTabStop},
  };
  return t;
}

// Dialog 139 has the same size and list position as dialog 132. Its list is owner-drawn so that
// each entry can carry its own colour.
ui::DialogTemplate BuildFlashLogoList() {
  ui::DialogTemplate t;
  t.id = kIddFlashLogoList;
  t.symbol = "IDD_LOGOLOFT_FLASH_LIST";
  t.caption = "NV Image";  // the model name replaces it when it opens
  t.width = 190;
  t.height = 160;
  // "None Header" starts a group and "Add Header" has no kGroup, so the two radio buttons form one
  // group. "Close" starts the next group.
  t.controls = {
      {kNoId, ControlClass::Label, "NV Image List", 7, 7, 80, 8, 0},
      {kIdcNvList, ControlClass::OwnerDrawList, "", 7, 18, 80, 134, ui::kGroup | ui::kTabStop},
      {kIdcNvRemoveAll, ControlClass::PushButton, "Remove All", 96, 18, 86, 14, ui::kGroup | ui::kTabStop},
      {kIdcNvPrint, ControlClass::PushButton, "Print", 96, 36, 86, 14, ui::kTabStop},
      {kIdcNvPrintAll, ControlClass::PushButton, "Print All", 96, 54, 86, 14, ui::kTabStop},
      {kNoId, ControlClass::GroupBox, "Header", 96, 72, 86, 40, 0},
      {kIdcFlashNoHeader, ControlClass::RadioButton, "None Header", 102, 84, 76, 10, ui::kGroup | ui::kTabStop},
      {kIdcFlashAddHeader, ControlClass::RadioButton, "Add Header", 102, 97, 76, 10, 0},
      {ui::kIdOk, ControlClass::PushButton, "Close", 96, 140, 86, 14, ui::kGroup | ui::kTabStop},
  };
  return t;
}

// Dialog 140 reuses kIdcAutoDownload for "Download Start" and kIdcNvSaveFile, progress text and
// progress ids from dialog 133.
ui::DialogTemplate BuildFlashLogoDownload() {
  ui::DialogTemplate t;
  t.id = kIddFlashLogoDownload;
  t.symbol = "IDD_LOGOLOFT_FLASH_DOWNLOAD";
  t.caption = "Two Color Image download...";  // the model name goes in front when it opens
  t.width = 220;
  t.height = 90;
  t.controls = {
      {kNoId, ControlClass::GroupBox, "Download Status", 7, 7, 206, 50, 0},
      {kIdcNvProgressText, ControlClass::Label, "", 14, 20, 192, 10, 0},
      {kIdcNvProgress, ControlClass::Progress, "", 14, 36, 192, 12, 0},
      {kIdcAutoDownload, ControlClass::PushButton, "Download Start", 7, 66, 64, 16, ui::kGroup | ui::kTabStop},
      {kIdcNvSaveFile, ControlClass::PushButton, "Save File..", 78, 66, 64, 16, ui::kTabStop},
      {ui::kIdOk, ControlClass::PushButton, "Exit", 149, 66, 64, 16, ui::kTabStop},
  };
  return t;
}

}  // namespace

// Each template is built once, on its first call, into a function-local static. The language makes
// that first build happen once even if several threads call it, and the returned reference stays
// valid until the program ends.
const ui::DialogTemplate& KeyCodeListTemplate() {
  static const ui::DialogTemplate t = BuildKeyCodeList();
  return t;
}
const ui::DialogTemplate& KeyCodeDownloadTemplate() {
  static const ui::DialogTemplate t = BuildKeyCodeDownload();
  return t;
}
const ui::DialogTemplate& KeyCodeEntryTemplate() {
  static const ui::DialogTemplate t = BuildKeyCodeEntry();
  return t;
}
const ui::DialogTemplate& FlashLogoListTemplate() {
  static const ui::DialogTemplate t = BuildFlashLogoList();
  return t;
}
const ui::DialogTemplate& FlashLogoDownloadTemplate() {
  static const ui::DialogTemplate t = BuildFlashLogoDownload();
  return t;
}

}  // namespace logoloft
