// What the status dialog hands to the parts of Pinset built apart from it: the status files behind
// "Save Status" and "Load Status", and the font download that follows a set with a double-byte
// language. The hooks of this base class save and load nothing and start no download; Pinset's
// own services fill them.
#pragma once

#include <memory>

#include "link/LinkKind.h"
#include "link/PrinterLink.h"
#include "pinset/protocol/StatusRecord.h"
#include "ui/DialogHost.h"

namespace pinset {

// The caption of the messages that carry the program's title.
constexpr const char* kProgramTitle = "Pinset";

// What the status dialog lends a font download while it runs. The download uses the dialog's
// window for its timers (1, 2 and 3: the dialog kills each before passing it on), its progress
// bar (kIdcStatusProgress) and its message boxes, and ends the dialog with ui::kIdOk when the
// printer has the font.
class FontDownloadOwner {
 public:
  virtual ~FontDownloadOwner() = default;
  virtual ui::DialogHost& Window() = 0;
  virtual printerlink::PrinterLink& Link() = 0;
  virtual printerlink::LinkKind Kind() const = 0;
  // After the stream: asks the printer for its firmware and language texts, shows them and
  // unlocks the printer setting page.
  virtual void RefreshPrinterInfo() = 0;
  // "Get Status" to "Exit": all eight buttons usable again (after the download, either way).
  virtual void EnableAllButtons() = 0;
};

// A font download under way, driven by the dialog's timers.
class RunningFontDownload {
 public:
  virtual ~RunningFontDownload() = default;
  // Timer 1 (next chunk), 2 (finished) or 3 (failed) fired.
  virtual void OnTimer(int timerId) = 0;
};

class StatusDialogServices {
 public:
  virtual ~StatusDialogServices() = default;
  // "Save Status": writes `record` to a status file the user chooses. Its six remembered
  // selections have just been taken from the printer setting page.
  virtual void SaveStatus(ui::DialogHost& /*dialog*/, const StatusRecord& /*record*/) {}
  // "Load Status": reads a status file the user chooses into `record`: the rows of switches 1, 2,
  // 11 and 12, the double-byte font code and the six selections (rows 3 to 6 stay). False when
  // the user cancelled or the file was refused: then `record` is unchanged. The dialog applies
  // the selections to the printer setting page afterwards.
  virtual bool LoadStatus(ui::DialogHost& /*dialog*/, StatusRecord& /*record*/) { return false; }
  // After a successful set with double-byte position `position` (2 to 5) and its message: starts
  // the font download and returns it, or returns null when none was started (the dialog then
  // makes its buttons usable again).
  virtual std::unique_ptr<RunningFontDownload> StartFontDownload(FontDownloadOwner& /*owner*/, int /*position*/) {
    return nullptr;
  }
};

}  // namespace pinset
