// The status dialog's actions: get, set, initialize, the two printouts, save and load.
#include "pinset/app/PrinterStatusDialog.h"
#include "pinset/app/StatusDialogIds.h"
#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/SettingPins.h"
#include "platform/os/MessageBox.h"

namespace pinset {
namespace {

// Ten steps of 10 fill the bar's 0-to-100 range.
constexpr int kProgressStep = 10;
// Bounds are inclusive: 6 and 255 pass, while 5 and 256 are refused.
constexpr int kShortestEntranceTime = 6;
constexpr int kLongestEntranceTime = 255;
// What a refused entrance time is replaced by.
constexpr int kEntranceTimeAfterRefusal = 20;

constexpr uint32_t kInformation = os::kMbOk | os::kMbIconInformation;

}  // namespace

void PrinterStatusDialog::OnGetStatus() {
  // "Exit" stays enabled while the status is read.
  EnableButtons({kIdcGetStatus, kIdcPrintStatus, kIdcPrintCodepage, kIdcSetStatus, kIdcSaveStatus, kIdcLoadStatus,
                 kIdcInitializeStatus},
                false);
  // A failed check during Get Status ends the whole dialog with Cancel, after its message.
  if (!ConnectCheckShown()) {
    SetUsable(false);
    EnableButtons({kIdcGetStatus, kIdcPrintCodepage, kIdcPrintStatus, kIdcLoadStatus, kIdcInitializeStatus}, false);
    EndDialog(ui::kIdCancel);
    return;
  }
  ui::ProgressControl& bar = Host().Progress(kIdcStatusProgress);
  bar.SetStep(kProgressStep);
  bar.SetPos(0);
  // GetStatus fills `record_.switches` from the printer and returns power save separately, which
  // goes straight onto the page.
  const PowerSave powerSave = GetStatus(link_, record_.switches, Bar());
  PrinterSettingPage& settings = tab_.Settings();
  settings.SetPowerSave(powerSave.enabled, powerSave.entranceSeconds);
  bar.SetPos(100);
  MessageBox("Success to get status of printer.", "Information", kInformation);

  settings.ShowTexts();
  // The setting page is activated before SetUsable so that the Load inside it takes effect.
  settings.SetActive(true);
  SetUsable(true);
  EnableButtons({kIdcGetStatus, kIdcPrintStatus, kIdcPrintCodepage, kIdcSetStatus, kIdcSaveStatus, kIdcLoadStatus,
                 kIdcInitializeStatus},
                true);
  tab_.Switches().SetActive(true);
  settings.Load(true);
  tab_.Switches().Show(tab_.Switches().PageNumber(), true);
  // The record is updated with the selections just read, so a save straight afterwards holds them.
  settings.RememberSelections(record_);
  bar.SetPos(0);
}

bool PrinterStatusDialog::EntranceTimeAccepted() {
  const int seconds = tab_.Settings().EntranceTime();
  if (seconds >= kShortestEntranceTime && seconds <= kLongestEntranceTime) return true;
  Host().Progress(kIdcStatusProgress).SetPos(0);
  MessageBox("Enterance time should be from 6 to 255.", "Warning", os::kMbOk | os::kMbIconExclamation);
  // The field is reset to 20 and nothing is sent; the user must press Set Status again.
  tab_.Settings().SetEntranceTime(kEntranceTimeAfterRefusal);
  return false;
}

void PrinterStatusDialog::OnSetStatus() {
  // Unlike Get Status, a failed check here keeps the dialog open, with "Exit" still usable.
  if (!ConnectCheckShown()) {
    SetUsable(false);
    EnableButtons({kIdcLoadStatus, kIdcInitializeStatus}, false);
    return;
  }
  if (!EntranceTimeAccepted()) return;
  PrinterSettingPage& settings = tab_.Settings();
  // "Exit" is disabled as well, so OnCancel refuses while the settings are sent.
  EnableButtons({kIdcGetStatus, kIdcPrintStatus, kIdcSetStatus, kIdcSaveStatus, kIdcLoadStatus, kIdcInitializeStatus,
                 kIdcPrintCodepage, kIdcStatusExit},
                false);
  settings.LockAll();
  // Painted now, because the exchange below holds the dialog's thread.
  settings.Repaint();

  ui::ProgressControl& bar = Host().Progress(kIdcStatusProgress);
  bar.SetPos(0);
  bar.SetStep(kProgressStep);
  // The accepted range of 6 to 255 fits in uint8_t, so the cast keeps the value.
  const PowerSave powerSave{settings.PowerSaveEnabled(), static_cast<uint8_t>(settings.EntranceTime())};
  SetStatus(link_, record_.switches, powerSave, Bar());
  settings.RememberSelections(record_);
  tab_.Switches().Show(tab_.Switches().PageNumber(), true);
  bar.SetPos(100);

  const int doubleBytePosition = settings.DoubleBytePosition();
  // The double-byte choice alone decides whether a font download follows the set.
  if (StartsFontDownload(doubleBytePosition)) {
    settings.LockDoubleByteAndCodePage();
    MessageBox("Success to Change the Firmware,\n And Now Start Font Download!\r\nWhen download is finished, Pinset "
               "is closed.",
               kProgramTitle, kInformation);
    bar.SetPos(0);
    download_ = services_.StartFontDownload(*this, doubleBytePosition);
    // The buttons stay locked while the download runs; if it cannot start, they are all enabled at
    // once.
    if (!download_) EnableAllButtons();
    return;
  }
  RefreshPrinterInfo();
  MessageBox("Success to set status of printer", kProgramTitle, kInformation);
  bar.SetPos(0);
  EnableAllButtons();
}

void PrinterStatusDialog::OnInitializeStatus() {
  record_.doubleByteFontCode = 1;
  PrinterSettingPage& settings = tab_.Settings();
  // Load runs before SetActive, so on a page that is not yet active it does nothing, and
  // ResetToDefaults then sets the lists.
  settings.Load(true);
  settings.SetActive(true);
  settings.ShowTexts();
  settings.ResetToDefaults();
  EnableButtons({kIdcGetStatus, kIdcPrintStatus, kIdcPrintCodepage, kIdcSetStatus, kIdcSaveStatus}, true);
  // Pins 1 to 8 of every row are turned Off; slot 0 of each row is left alone.
  for (PinRow& row : record_.switches.rows) {
    for (int pin = 1; pin <= 8; ++pin) row[pin] = Off;
  }
  tab_.Switches().Show(MemorySwitchPage::kFirstPage, true);
}

void PrinterStatusDialog::OnPrintStatus() {
  // A failed printout is reported with the same no-connection message as a failed check.
  if (!PrintStatusSheet(link_, tab_.Settings().Texts(), Bar())) {
    ShowNoConnection();
    return;
  }
  Host().Progress(kIdcStatusProgress).SetPos(0);
}

void PrinterStatusDialog::OnPrintCodepage() { PrintCodePageTable(link_); }

void PrinterStatusDialog::OnSaveStatus() {
  // The page's current selections go into the record first, so the file holds what the page shows.
  tab_.Settings().RememberSelections(record_);
  services_.SaveStatus(Host(), record_);
}

void PrinterStatusDialog::OnLoadStatus() {
  // False on a cancelled or failed load; then the page and the pins are not touched.
  if (!services_.LoadStatus(Host(), record_)) return;
  // Each selection as if the user had chosen it, which writes its pins.
  PrinterSettingPage& settings = tab_.Settings();
  // The double-byte list is not chosen here; its pins come only from the loaded switch table.
  settings.ChoosePosition(kIdcEmulationList, record_.emulationPosition);
  settings.ChoosePosition(kIdcCodePageList, record_.codePagePosition);
  settings.ChoosePosition(kIdcSingleByteList, record_.singleByteFontPosition);
  settings.SetPowerSave(record_.powerSaveEnabled != 0, record_.entranceTime);
  settings.ChoosePosition(kIdcPrintSpeedList, record_.printSpeedPosition);

  settings.ShowTexts();
  settings.SetActive(true);
  EnableButtons({kIdcGetStatus, kIdcPrintStatus, kIdcPrintCodepage, kIdcSetStatus, kIdcSaveStatus}, true);
  // Load then re-derives every list from the switch table as the choices above left it.
  settings.Load(true);
  tab_.Switches().Show(tab_.Switches().PageNumber(), true);
  Host().Invalidate();
}

}  // namespace pinset
