// The command test editor's three small dialogs.
#include "pinset/app/CommandEditorDialogs.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "pinset/app/CommandEditorIds.h"
#include "pinset/app/CommandEditorTemplates.h"

namespace pinset {
namespace {

// The code pages of "Select Codepage" and the value ESC t takes for each.
const struct {
  // Added to the combo box in table order, so a list position is also an index into this table.
  const char* name;
  // The editor writes this as two hexadecimal digits after "1b 74".
  int value;
} kCodePages[] = {
    {"PC437 (USA: Standard Europe)", 0x00}, {"Katakana", 0x01},
    {"PC850 (Multilingual)", 0x02},         {"PC860 (Portugues)", 0x03},
    {"PC863 (Canadian-French)", 0x04},      {"PC865 (Nordic)", 0x05},
    {"WPC1252 (Lantin 1)", 0x10},           {"PC866 (Cyrillic #2)", 0x11},
    {"PC852 (Latin 2)", 0x12},              {"PC858 (Euro)", 0x13},
    {"PC862 (Hebrew DOS code)", 0x15},      {"PC864 (Arabic)", 0x16},
    {"Thai character code 42", 0x17},       {"WPC1253 (Greek)", 0x18},
    {"WPC1254 (Turkish)", 0x19},            {"WPC1257 (Baltic)", 0x1a},
    {"Farsi", 0x1b},                        {"WPC1251 (Cyrillic)", 0x1c},
    {"PC737 (Greek)", 0x1d},                {"PC775 (Baltic)", 0x1e},
    {"Thai character code 14", 0x1f},       {"Hebrew Old code", 0x20},
    {"WPC1255 (Hebrew)", 0x21},             {"Thai character code 11", 0x22},
    {"Thai character code 18", 0x23},       {"PC855 (Cyrillic)", 0x24},
    {"PC857 (Turkish)", 0x25},              {"PC928 (Greek)", 0x26},
    {"Thai character code 16", 0x27},       {"WPC1256 (ARB)", 0x28},
    {"WPC1258 (Vietnam)", 0x29},            {"Khmer (Cambodia)", 0x2a},
    {"PC852 (MSAN)", 0x2b},                 {"PC864 (CASIO)", 0x2c},
    {"PC865/PC1252 (ADC)", 0x2d},           {"PC866 (DTK)", 0x2e},
    {"WPC1250 (Czech)", 0x2f},
};

// These are only the offered choices: the address combo box is editable, so OK may read text that
// is not in this list.
const char* const kAddresses[] = {"01", "02", "03", "04", "05"};

}  // namespace

SelectRangeDialog::SelectRangeDialog() : ui::Dialog(SelectRangeTemplate()) {
  // Ticking or unticking the box enables or disables the number field and its spin control
  // together.
  On(kIdcDefaultLineSpacing, ui::Event::Clicked, &SelectRangeDialog::OnDefaultToggled);
}

bool SelectRangeDialog::OnInitDialog() {
  // The range limits the spin arrows only; OnOK takes whatever digits the field holds.
  Host().UpDown(kIdcRangeSpin).SetRange(0, 255);
  Host().UpDown(kIdcRangeSpin).SetPos(0);
  return true;
}

void SelectRangeDialog::OnDefaultToggled() {
  // When "Default Line Spacing" is ticked, the field and the spin control are disabled, because
  // the number is not used.
  const bool typed = !Host().Button(kIdcDefaultLineSpacing).IsChecked();
  Host().Item(kIdcRangeValue).Enable(typed);
  Host().Item(kIdcRangeSpin).Enable(typed);
}

void SelectRangeDialog::OnOK() {
  // The number is still read when the box is ticked; the editor checks DefaultSpacing() first.
  defaultSpacing_ = Host().Button(kIdcDefaultLineSpacing).IsChecked();
  // The field takes digits only but any number of them: a number past what an int holds is taken as
  // the largest one.
  const long long typed = std::strtoll(Host().Item(kIdcRangeValue).Text().c_str(), nullptr, 10);
  // The number is clamped rather than wrapped, for example "99999999999" becomes 2147483647.
  value_ = static_cast<int>(std::clamp<long long>(typed, 0, INT_MAX));
  EndDialog(ui::kIdOk);
}

SelectCodepageDialog::SelectCodepageDialog() : ui::Dialog(SelectCodepageTemplate()) {}

bool SelectCodepageDialog::OnInitDialog() {
  ui::ListBoxControl& list = Host().Combo(kIdcCodepageList);
  for (const auto& page : kCodePages) list.Add(page.name);
  // The first entry is preselected, so OK without a choice gives PC437's value.
  list.SetCurrent(0);
  return true;
}

void SelectCodepageDialog::OnOK() {
  const int chosen = Host().Combo(kIdcCodepageList).Current();
  // A negative position means nothing is selected, and the first entry's value is used.
  value_ = chosen >= 0 ? kCodePages[chosen].value : kCodePages[0].value;
  EndDialog(ui::kIdOk);
}

SelectAddressDialog::SelectAddressDialog() : ui::Dialog(SelectAddressTemplate()) {}

bool SelectAddressDialog::OnInitDialog() {
  ui::ListBoxControl& list = Host().Combo(kIdcAddressList);
  for (const char* address : kAddresses) list.Add(address);
  list.SetCurrent(0);
  return true;
}

void SelectAddressDialog::OnOK() {
  // The field's text is read, not the list selection, so a typed address is kept exactly as typed.
  address_ = Host().Item(kIdcAddressList).Text();
  EndDialog(ui::kIdOk);
}

}  // namespace pinset
