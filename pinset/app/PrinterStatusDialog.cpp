// The status dialog's opening, its first connection, its timers, its buttons' enabling and its
// ways out.
#include "pinset/app/PrinterStatusDialog.h"

#include "pinset/app/StatusDialogIds.h"
#include "platform/os/MessageBox.h"

namespace pinset {

PrinterStatusDialog::PrinterStatusDialog(printerlink::PrinterLink& link, printerlink::LinkKind kind,
                                         StatusDialogServices& services)
    : ui::Dialog(StatusDialogTemplate()), link_(link), kind_(kind), services_(services), tab_(record_) {
  OnItem(kIdcSettingsTab, ui::Event::SelectionChanged, &PrinterStatusDialog::OnTabChanged);
  On(kIdcGetStatus, ui::Event::Clicked, &PrinterStatusDialog::OnGetStatus);
  On(kIdcSetStatus, ui::Event::Clicked, &PrinterStatusDialog::OnSetStatus);
  On(kIdcInitializeStatus, ui::Event::Clicked, &PrinterStatusDialog::OnInitializeStatus);
  On(kIdcPrintStatus, ui::Event::Clicked, &PrinterStatusDialog::OnPrintStatus);
  On(kIdcPrintCodepage, ui::Event::Clicked, &PrinterStatusDialog::OnPrintCodepage);
  On(kIdcSaveStatus, ui::Event::Clicked, &PrinterStatusDialog::OnSaveStatus);
  On(kIdcLoadStatus, ui::Event::Clicked, &PrinterStatusDialog::OnLoadStatus);
  On(kIdcStatusExit, ui::Event::Clicked, &PrinterStatusDialog::OnExit);
}

bool PrinterStatusDialog::OnInitDialog() {
  // The waiting window stays open until the first connection ends either way; CloseWaitWindow
  // closes it.
  Host().OpenModeless(waitWindow_);
  waitWindowOpen_ = true;
  Host().Progress(kIdcStatusProgress).SetRange(0, 100);
  // "Exit" is disabled too, so OnCancel refuses to close the dialog until the first connection has
  // enabled it.
  EnableButtons({kIdcGetStatus, kIdcPrintStatus, kIdcPrintCodepage, kIdcSetStatus, kIdcSaveStatus, kIdcLoadStatus,
                 kIdcInitializeStatus, kIdcStatusExit},
                false);
  record_.switches = SwitchTable{};
  tab_.Create(Host());
  // The first connection runs from a timer, after the dialog has been shown, not inside
  // OnInitDialog.
  Host().SetTimer(kFirstConnectionTimer, kFirstConnectionMs);
  return true;
}

void PrinterStatusDialog::OnTimer(int timerId) {
  // Every timer is one-shot: it is killed before its work runs.
  Host().KillTimer(timerId);
  if (timerId == kFirstConnectionTimer) {
    OnFirstConnection();
  } else if (download_) {
    download_->OnTimer(timerId);
  }
}

void PrinterStatusDialog::OnFirstConnection() {
  ui::ProgressControl& bar = Host().Progress(kIdcStatusProgress);
  bar.SetPos(0);
  // On success, ConnectCheck fills the printer setting page's identity texts, which are shown
  // below.
  if (!ConnectCheck(link_, tab_.Settings().Texts(), Bar())) {
    // The waiting window goes before the message, which it would otherwise cover.
    bar.SetPos(0);
    CloseWaitWindow();
    ShowNoConnection();
    // With no printer, the dialog ends with Cancel on its own.
    EndDialog(ui::kIdCancel);
    return;
  }
  bar.SetPos(100);
  tab_.Settings().ShowTexts();
  // Only Get Status and Exit become usable; every other action waits for a successful get.
  EnableButtons({kIdcGetStatus, kIdcStatusExit}, true);
  bar.SetPos(0);
  CloseWaitWindow();
  Host().Item(kIdcGetStatus).Focus();
}

void PrinterStatusDialog::CloseWaitWindow() {
  // Guarded so that a second close does nothing.
  if (!waitWindowOpen_) return;
  Host().CloseModeless(waitWindow_);
  waitWindowOpen_ = false;
}

void PrinterStatusDialog::OnCancel() {
  if (Host().Item(kIdcStatusExit).IsEnabled()) EndDialog(ui::kIdCancel);
}

void PrinterStatusDialog::OnExit() { EndDialog(ui::kIdCancel); }

void PrinterStatusDialog::OnTabChanged(int index) { tab_.OnSelected(index); }

bool PrinterStatusDialog::ConnectCheckShown() {
  if (ConnectCheck(link_, tab_.Settings().Texts(), Bar())) return true;
  ShowNoConnection();
  return false;
}

void PrinterStatusDialog::ShowNoConnection() {
  MessageBox("Can't connect printer. Please restart printer.", "Information", os::kMbOk | os::kMbIconInformation);
}

void PrinterStatusDialog::SetUsable(bool usable) {
  // The Load and Initialize buttons and Exit are left as they are.
  EnableButtons({kIdcGetStatus, kIdcPrintStatus, kIdcPrintCodepage, kIdcSetStatus, kIdcSaveStatus}, usable);
  tab_.Settings().Load(usable);
  tab_.Switches().EnableNext(usable);
  tab_.Switches().Show(MemorySwitchPage::kFirstPage, usable);
}

void PrinterStatusDialog::EnableButtons(std::initializer_list<int> ids, bool enable) {
  for (int id : ids) Host().Item(id).Enable(enable);
}

void PrinterStatusDialog::EnableAllButtons() {
  EnableButtons({kIdcGetStatus, kIdcPrintStatus, kIdcPrintCodepage, kIdcSetStatus, kIdcSaveStatus, kIdcLoadStatus,
                 kIdcInitializeStatus, kIdcStatusExit},
                true);
}

void PrinterStatusDialog::RefreshPrinterInfo() {
  ReadPrinterInfo(link_, tab_.Settings().Texts());
  tab_.Settings().ShowTexts();
  // Load(true) re-derives the list positions from the switch table as it now stands.
  tab_.Settings().Load(true);
}

Progress PrinterStatusDialog::Bar() {
  // Both callbacks capture `this` and look up the bar on every call, so a Progress must not
  // outlive the dialog.
  return Progress{[this](int position) { Host().Progress(kIdcStatusProgress).SetPos(position); },
                  [this] { Host().Progress(kIdcStatusProgress).StepIt(); }};
}

}  // namespace pinset
