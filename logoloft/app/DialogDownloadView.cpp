// The download view of the key-code and two-colour download dialogs over their controls.
#include "logoloft/app/DialogDownloadView.h"

#include <algorithm>

#include "logoloft/app/KeyCodeIds.h"

namespace logoloft {

// Each call reaches the window through host_() at call time, because the view is built before the
// dialog's window exists.
void DialogDownloadView::SetStep(int step) { host_().Progress(kIdcNvProgress).SetStep(step); }

void DialogDownloadView::StepIt() { host_().Progress(kIdcNvProgress).StepIt(); }

void DialogDownloadView::SetProgressRange(int maximum) { host_().Progress(kIdcNvProgress).SetRange(0, maximum); }

void DialogDownloadView::SetProgressPos(int pos) { host_().Progress(kIdcNvProgress).SetPos(pos); }

void DialogDownloadView::ShowProgressText(const std::string& text) {
  host_().Item(kIdcNvProgressText).SetText(text);
  // UpdateNow repaints the dialog at once, so the text appears before the caller's next step
  // instead of waiting for the next paint.
  host_().UpdateNow();
}

void DialogDownloadView::EnableControls(bool enable) {
  for (int id : controls_) host_().Item(id).Enable(enable);
}

void DialogDownloadView::ShowFreeMemory(int32_t bytes) {
  host_().Item(kIdcFreeMemory).SetText(std::to_string(bytes));
}

void DialogDownloadView::ShowUsedCodes(const std::vector<std::string>& codes) {
  // The codes are copied and then sorted as strings, so the caller's vector is unchanged and "10"
  // comes before "9".
  std::vector<std::string> sorted = codes;
  std::sort(sorted.begin(), sorted.end());
  ui::ListBoxControl& list = host_().ListBox(kIdcUsedAddresses);
  list.Clear();
  for (const std::string& code : sorted) list.Add(code);
}

}  // namespace logoloft
