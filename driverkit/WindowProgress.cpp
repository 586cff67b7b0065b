// Progress shown on a window's status text and progress bar.
#include "driverkit/WindowProgress.h"

namespace driverkit {

void WindowProgress::SetStatusText(const char* text) { window_.Item(statusId_).SetText(text); }

void WindowProgress::StepProgress() { window_.Progress(progressId_).StepIt(); }

void WindowProgress::SetProgress(int position) { window_.Progress(progressId_).SetPos(position); }

void WindowProgress::Refresh() { window_.UpdateNow(); }

}  // namespace driverkit
