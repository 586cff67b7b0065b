// The description of Pinset's main window (dialog 102): the interface radios, the communication
// settings and the buttons.
#include "pinset/app/PinsetTemplates.h"

#include "pinset/app/PinsetIds.h"

namespace pinset {
namespace {

using ui::ControlClass;
using ui::ControlEntry;
using ui::kNoId;

// Eight rows from y 20 at this step end with the TCP port row at 132, inside the group box that
// spans 7 to 161.
constexpr int kRowStep = 16;      // rows of the communication settings
constexpr int kListHeight = 100;  // a drop-down list with its list open

// One row of the communication settings: its label and its drop-down list.
void AddListRow(std::vector<ControlEntry>& c, int y, const char* label, int list) {
  // The label sits 2 units lower than its list so the texts line up; labels start at x 120 and
  // lists at 172, just past the 50-wide label.
  c.push_back({kNoId, ControlClass::Label, label, 120, y + 2, 50, 8, 0});
  c.push_back({list, ControlClass::ComboBox, "", 172, y, 96, kListHeight, ui::kTabStop});
}

ui::DialogTemplate Build() {
  ui::DialogTemplate t;
  t.id = kIddMain;
  t.symbol = "IDD_PINSET_MAIN";
  t.caption = "Quillon P-8 Pinset V1.0.0";
  t.width = 282;
  t.height = 196;
  t.minimiseBox = true;
  // OnInitDialog reads this string for the About entry of the system menu; the ampersand marks its
  // access key.
  t.strings = {{kIdsAbout, "&About Pinset..."}};
  std::vector<ControlEntry>& c = t.controls;
  c.push_back({kNoId, ControlClass::GroupBox, "Interface Type", 7, 7, 100, 76, 0});
  // kGroup here and on the next group box mark the four radios as one group, so arrow keys move
  // among them.
  c.push_back({kIdcSerial, ControlClass::RadioButton, "SERIAL", 16, 21, 80, 10, ui::kGroup | ui::kTabStop});
  c.push_back({kIdcParallel, ControlClass::RadioButton, "PARALLEL", 16, 36, 80, 10, 0});
  c.push_back({kIdcUsb, ControlClass::RadioButton, "USB", 16, 51, 80, 10, 0});
  c.push_back({kIdcEthernet, ControlClass::RadioButton, "Ethernet", 16, 66, 80, 10, 0});

  c.push_back({kNoId, ControlClass::GroupBox, "Communication Setting", 113, 7, 162, 154, ui::kGroup});
  int y = 20;
  AddListRow(c, y, "Port", kIdcPortList);
  AddListRow(c, y += kRowStep, "Baud Rate", kIdcBaudList);
  AddListRow(c, y += kRowStep, "Data Bits", kIdcDataBitsList);
  AddListRow(c, y += kRowStep, "Parity", kIdcParityList);
  AddListRow(c, y += kRowStep, "Stop Bits", kIdcStopBitsList);
  AddListRow(c, y += kRowStep, "Flow Control", kIdcFlowList);
  y += kRowStep;
  c.push_back({kNoId, ControlClass::Label, "IP", 120, y + 2, 50, 8, 0});
  c.push_back({kIdcIpAddress, ControlClass::IpAddress, "", 172, y, 96, 13, ui::kTabStop});
  y += kRowStep;
  c.push_back({kNoId, ControlClass::Label, "Port ", 120, y + 2, 50, 8, 0});
  // Digits only; SettingsFromWindow parses this text with atoi.
  c.push_back({kIdcTcpPort, ControlClass::Edit, "", 172, y, 40, 13, ui::kTabStop | ui::kDigitsOnly});

  // At start this is the only enabled one of the four left buttons; ShowConnected swaps it with
  // the three disabled ones after a check succeeds.
  c.push_back({kIdcCheckCommunication, ControlClass::DefaultButton, "Check Communication", 7, 90, 100, 16,
               ui::kGroup | ui::kTabStop});
  c.push_back({kIdcSelfTest, ControlClass::PushButton, "Self Test", 7, 110, 100, 16, ui::kDisabled | ui::kTabStop});
  c.push_back({kIdcRunManager, ControlClass::PushButton, "Run Manager", 7, 130, 100, 16,
               ui::kDisabled | ui::kTabStop});
  c.push_back({kIdcCommandTestEditor, ControlClass::PushButton, "Command Test Editor", 7, 150, 100, 16,
               ui::kDisabled | ui::kTabStop});
  // Exit closes the window with the cancel id.
  c.push_back({ui::kIdCancel, ControlClass::PushButton, "Exit", 225, 172, 50, 16, ui::kTabStop});
  return t;
}

ui::DialogTemplate BuildAbout() {
  ui::DialogTemplate t;
  t.id = kIddAbout;
  t.symbol = "IDD_PINSET_ABOUT";
  t.caption = "About Pinset";
  t.width = 200;
  t.height = 62;
  t.controls = {
      {kIdcAboutProduct, ControlClass::Label, "Quillon P-8 Pinset - Memory Switch Manager", 10, 10, 180, 8, 0},
      {kIdcAboutVersion, ControlClass::Label, "Version 1.0.0", 10, 22, 180, 8, 0},
      {ui::kIdOk, ControlClass::DefaultButton, "OK", 140, 40, 50, 14, ui::kGroup | ui::kTabStop},
  };
  return t;
}

}  // namespace

// Built on the first call only and kept for the program's life, so the returned reference and the
// pointers gathered below stay valid.
const ui::DialogTemplate& MainDialogTemplate() {
  static const ui::DialogTemplate t = Build();
  return t;
}

const ui::DialogTemplate& AboutTemplate() {
  static const ui::DialogTemplate t = BuildAbout();
  return t;
}

// Gathers the program's six dialog templates in one list.
std::vector<const ui::DialogTemplate*> PinsetDialogTemplates() {
  return {&MainDialogTemplate(),       &AboutTemplate(),
          &StatusDialogTemplate(),     &MemorySwitchPageTemplate(),
          &PrinterSettingPageTemplate(), &WaitWindowTemplate()};
}

}  // namespace pinset
