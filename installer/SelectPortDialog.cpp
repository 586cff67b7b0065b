// The port choice.
#include "installer/SelectPortDialog.h"

#include "driverkit/PortChoice.h"
#include "installer/InstallerIds.h"
#include "installer/InstallerTemplates.h"

namespace installer {
namespace {

// An index into kPortRadios: place 4 is kIdcLpt1, so LPT1 gives port code 1004.
constexpr int kInitialChoice = 4;  // LPT1

}  // namespace

SelectPortDialog::SelectPortDialog() : ui::Dialog(SelectPortTemplate()) {}

bool SelectPortDialog::OnInitDialog() {
  Host().Button(kPortRadios[kInitialChoice]).SetCheck(true);
  return true;
}

void SelectPortDialog::OnOK() {
  // The last checked radio in the list wins. If none is checked, portCode_ keeps -1.
  for (int place = 0; place < 7; ++place) {
    if (Host().Button(kPortRadios[place]).IsChecked()) portCode_ = driverkit::kFirstPortCode + place;
  }
  EndDialog(ui::kIdOk);
}

}  // namespace installer
