// The impact download's choice of dot density: three radios, single density at first.
#include "logoloft/app/ResolutionDialog.h"

#include "logoloft/app/LogoloftIds.h"
#include "logoloft/app/LogoloftTemplates.h"

namespace logoloft {

ResolutionDialog::ResolutionDialog() : ui::Dialog(ResolutionTemplate()) {}

bool ResolutionDialog::OnInitDialog() {
  Host().Button(kIdcSingleDensity).SetCheck(true);
  return true;
}

void ResolutionDialog::OnOK() {
  // Quad is tested before Double. Anything else, including no radio checked at all, counts as
  // single density.
  if (Host().Button(kIdcQuadDensity).IsChecked()) {
    choice_ = DotDensity::Quad;
  } else if (Host().Button(kIdcDoubleDensity).IsChecked()) {
    choice_ = DotDensity::Double;
  } else {
    choice_ = DotDensity::Single;
  }
  EndDialog(ui::kIdOk);
}

std::optional<DotDensity> AskDotDensity(ui::DialogHost& owner) {
  ResolutionDialog dialog;
  // Any ending other than OK, such as cancel, gives nullopt; otherwise the caller gets the density
  // OnOK stored.
  if (owner.RunModal(dialog) != ui::kIdOk) return std::nullopt;
  return dialog.Choice();
}

}  // namespace logoloft
