// The print dialog: each radio sets its choice at once; "&Print" prints with them over a
// connection of its own; "E&xit" closes it.
#include "logoloft/app/PrintDialog.h"

#include <utility>

#include "logoloft/app/LogoloftIds.h"
#include "logoloft/app/LogoloftTemplates.h"
#include "logoloft/app/WindowMessages.h"

namespace logoloft {

PrintDialog::PrintDialog(PrinterTarget target)
    : ui::Dialog(PrintTemplate()), target_(std::move(target)) {
  // Each radio sets its part of choice_ on the click itself, so choice_ always matches the checked
  // radios without being read back when printing.
  On(kIdcQualityNormal, ui::Event::Clicked, &PrintDialog::OnQualityNormal);
  On(kIdcQualityDoubleWide, ui::Event::Clicked, &PrintDialog::OnQualityDoubleWide);
  On(kIdcQualityDoubleHigh, ui::Event::Clicked, &PrintDialog::OnQualityDoubleHigh);
  On(kIdcQualityQuadruple, ui::Event::Clicked, &PrintDialog::OnQualityQuadruple);
  On(kIdcNoHeader, ui::Event::Clicked, &PrintDialog::OnNoHeader);
  On(kIdcAddHeader, ui::Event::Clicked, &PrintDialog::OnAddHeader);
  On(kIdcRangeAll, ui::Event::Clicked, &PrintDialog::OnRangeAll);
  On(kIdcRangeSelection, ui::Event::Clicked, &PrintDialog::OnRangeSelection);
  On(kIdcPrintButton, ui::Event::Clicked, &PrintDialog::OnPrint);
}

bool PrintDialog::OnInitDialog() {
  // Checks the first radio of each group: normal quality, no header and the whole range.
  for (int id : {kIdcQualityNormal, kIdcNoHeader, kIdcRangeAll}) Host().Button(id).SetCheck(true);
  return true;
}

void PrintDialog::OnRangeSelection() {
  choice_.all = false;
  // Focus moves to the edit so a range can be typed straight away; its text is read only when
  // "&Print" is pressed.
  Host().Item(kIdcSelectionEdit).Focus();
}

void PrintDialog::OnPrint() {
  // The selection text is taken at print time, so the last edit before printing is the one used.
  choice_.selection = Host().Item(kIdcSelectionEdit).Text();
  WindowMessages messages(*this);
  PrintStoredLogos(target_, choice_, messages);
}

}  // namespace logoloft
