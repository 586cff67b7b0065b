// Logoloft's main window: the logo list ("Open File", "Remove", "Reset", row selection, restore).
#include <cstdlib>

#include "logoloft/list/LogoListStore.h"
#include "logoloft/app/LogoloftIds.h"
#include "logoloft/app/MainWindow.h"
#include "platform/os/MessageBox.h"

namespace logoloft {
namespace {

constexpr const char* kLoadFailed = "Failed to load image file!";
constexpr size_t kOpenFileNameBuffer = 4096;

}  // namespace

MainWindow::AddResult MainWindow::AddLogo(const std::string& path, int hueAngle, int rValue,
                                          int lValue, ColourChoice choice) {
  // The new logo is numbered Count() + 1. That number, the R value and the L value are narrowed to
  // uint8_t, while hueAngle stays an int (OnOpenFile passes the threshold into it). Each failure
  // shows its own message box before returning, so callers never report it again.
  const std::optional<LogoImage> logo =
      LoadLogoImage(static_cast<uint8_t>(list_.Count() + 1), path, hueAngle,
                    static_cast<uint8_t>(rValue), static_cast<uint8_t>(lValue), choice, lineWidth_);
  if (!logo) {
    ShowMessage(kLoadFailed, os::kMbOk);
    return AddResult::LoadFailed;
  }
  const Admission admission = list_.Admit(*logo);
  if (admission == Admission::Admitted) return AddResult::Added;
  ShowMessage(AdmissionMessage(admission), os::kMbOk);
  // Any refusal other than ListFull is reported to the caller as MemoryFull.
  return admission == Admission::ListFull ? AddResult::ListFull : AddResult::MemoryFull;
}

void MainWindow::RestoreLogoList() {
  // An unreadable stored entry shows the load failure and is skipped. Unlike OnOpenFile, a full
  // list or full memory does not stop this loop, so each remaining entry shows its own message.
  for (const std::optional<StoredLogo>& stored : ReadStoredLogos(registry_)) {
    if (!stored) {
      ShowMessage(kLoadFailed, os::kMbOk);
      continue;
    }
    AddLogo(stored->path, stored->hueAngle, stored->rValue, stored->lValue, stored->colourChoice);
  }
}

void MainWindow::FillList() {
  Host().List(kIdcLogoList).ClearRows();
  for (const LogoImage& logo : list_.Entries()) Host().List(kIdcLogoList).AddRow(LogoList::RowCells(logo));
}

void MainWindow::ShowFooter() { Host().Item(kIdcListFooter).SetText(list_.FooterText()); }

void MainWindow::OnOpenFile() {
  ui::FileDialogRequest request;
  request.filter = "Image Files(*.bmp)|*.bmp||";
  request.multiSelect = true;
  request.hideReadOnly = true;
  request.nameBufferSize = kOpenFileNameBuffer;
  // Only MemoryFull stops the loop. A failed load or a full list just skips that file after its
  // message box, and the list is refilled once at the end.
  for (const std::string& path : Host().ChooseFiles(request)) {
    if (AddLogo(path, colour_.Threshold(), colour_.RValue(), colour_.LValue(), colour_.Choice()) ==
        AddResult::MemoryFull) {
      break;
    }
  }
  FillList();
  ShowFooter();
}

void MainWindow::OnListSelect(int row) {
  // The number comes from the row's first cell. When FindNumber finds no logo for it,
  // currentNumber_ still changes, but the preview and the colour controls keep the previous logo.
  const int number = std::atoi(Host().List(kIdcLogoList).Cell(row, 0).c_str());
  if (number != currentNumber_) {
    currentNumber_ = number;
    if (const LogoImage* logo = list_.FindNumber(number)) {
      previewPath_ = logo->path;
      colour_.ApplyLogo(*logo);
      ShowColourControls();
      RecomputeFromSliders();
    }
  }
  Host().Invalidate();
}

void MainWindow::OnRemove() {
  const std::vector<int> rows = Host().List(kIdcLogoList).SelectedRows();
  if (rows.empty()) {
    ShowMessage("Without a bmpfile being selected.", os::kMbOk | os::kMbIconExclamation);
    return;
  }
  if (MessageBox("Do you want to remove all of selection?", "BMP Logo!",
                 os::kMbYesNo | os::kMbIconQuestion) != os::kIdYes) {
    return;
  }
  // Only a single removal clears the preview; after several the preview keeps its picture.
  if (rows.size() == 1) previewPath_.clear();
  // Walking the selected rows backwards removes the later indices first, so with rows in ascending
  // order each remaining index still points at its own row.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    list_.RemoveAt(static_cast<size_t>(*it));
    currentNumber_ = -1;
  }
  FillList();
  ShowFooter();
  Host().Invalidate();
}

void MainWindow::OnReset() {
  // Rows are cleared directly rather than through FillList, since the list is about to be emptied
  // anyway.
  Host().List(kIdcLogoList).ClearRows();
  previewPath_.clear();
  currentNumber_ = -1;
  list_.Clear();
  ShowFooter();
  Host().Invalidate();
}

}  // namespace logoloft
