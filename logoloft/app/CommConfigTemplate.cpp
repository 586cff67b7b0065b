// The description of the communication configuration dialog (dialog 103): model, interface, port
// parameters and line width, in three steps. The IP address field and the TCP port edit lie over
// the port list and the baud list; the dialog shows the one pair or the other.
#include "logoloft/app/LogoloftIds.h"
#include "logoloft/app/LogoloftTemplates.h"

namespace logoloft {
namespace {

using ui::ControlClass;
using ui::ControlEntry;
using ui::kNoId;

constexpr int kListHeight = 120;  // a drop-down list with its list open
constexpr int kRowStep = 16;      // rows of the port parameters
constexpr int kLabelX = 16, kLabelWidth = 58;
constexpr int kFieldX = 78, kFieldWidth = 110;

// One row of the port parameters: its label and its drop-down list.
void AddParameterRow(std::vector<ControlEntry>& c, int y, int label, const char* text, int list) {
  c.push_back({label, ControlClass::Label, text, kLabelX, y + 2, kLabelWidth, 8, 0});
  c.push_back({list, ControlClass::ComboBox, "", kFieldX, y, kFieldWidth, kListHeight, ui::kTabStop});
}

ui::DialogTemplate Build() {
  ui::DialogTemplate t;
  t.id = kIddCommConfig;
  t.symbol = "IDD_LOGOLOFT_COMM";
  t.caption = "Comm Configuration";
  t.width = 206;
  t.height = 262;
  std::vector<ControlEntry>& c = t.controls;
  c.push_back({kNoId, ControlClass::GroupBox, "Step 1. Select Printer Model", 7, 7, 192, 32, 0});
  c.push_back({kIdcModelList, ControlClass::ComboBox, "", 16, 20, 174, kListHeight, ui::kGroup | ui::kTabStop});
  c.push_back({kNoId, ControlClass::GroupBox, "Step 2. Select Interface", 7, 44, 192, 32, 0});
  c.push_back({kIdcInterfaceList, ControlClass::ComboBox, "", 16, 57, 174, 70, ui::kGroup | ui::kTabStop});

  c.push_back({kNoId, ControlClass::GroupBox, "Step 3. Set Configuration", 7, 81, 192, 110, 0});
  int y = 94;
  AddParameterRow(c, y, kIdcPortNameLabel, "Port :", kIdcPortNameList);
  c[c.size() - 1].style |= ui::kGroup;
  c.push_back({kIdcIpAddress, ControlClass::IpAddress, "", kFieldX, y, kFieldWidth, 13, ui::kHidden | ui::kTabStop});
  y += kRowStep;
  AddParameterRow(c, y, kIdcBaudRateLabel, "Baudrate :", kIdcBaudRateList);
  c.push_back({kIdcTcpPort, ControlClass::Edit, "9100", kFieldX, y, 50, 12,
               ui::kHidden | ui::kTabStop | ui::kDigitsOnly});
  y += kRowStep;
  AddParameterRow(c, y, kIdcDataBitsSetLabel, "DataBits :", kIdcDataBitsList);
  y += kRowStep;
  AddParameterRow(c, y, kIdcStopBitsSetLabel, "StopBits :", kIdcStopBitsList);
  y += kRowStep;
  AddParameterRow(c, y, kIdcParitySetLabel, "ParityBits :", kIdcParityList);
  y += kRowStep;
  AddParameterRow(c, y, kIdcFlowSetLabel, "Flow control :", kIdcFlowList);

  c.push_back({kNoId, ControlClass::GroupBox, "Line Width Set", 7, 196, 192, 32, 0});
  c.push_back({kIdcLineWidthList, ControlClass::ComboBox, "", 16, 209, 80, kListHeight, ui::kGroup | ui::kTabStop});
  c.push_back({kNoId, ControlClass::Label, "dot", 100, 211, 20, 8, 0});

  c.push_back({ui::kIdOk, ControlClass::DefaultButton, "OK", 93, 238, 50, 16, ui::kGroup | ui::kTabStop});
  c.push_back({ui::kIdCancel, ControlClass::PushButton, "Cancel", 149, 238, 50, 16, ui::kTabStop});
  return t;
}

}  // namespace

const ui::DialogTemplate& CommConfigTemplate() {
  static const ui::DialogTemplate t = Build();
  return t;
}

}  // namespace logoloft
