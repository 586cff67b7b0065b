// The font download that follows a "Set Status" which chose a double-byte font: the image
// resource of that font sent to the printer, paced by three one-shot timers of the window that
// runs it (1: the next chunk, 2: finished, 3: failed). Success ends that window with OK, which
// ends the program; failure leaves the window usable.
#pragma once

#include <memory>

#include "link/PrinterLink.h"
#include "pinset/app/StatusDialogIds.h"
#include "pinset/protocol/FontStream.h"
#include "ui/DialogHost.h"
#include "ui/DialogTemplate.h"

namespace pinset {

// What the download asks of the window that runs it (the status dialog).
class FontDownloadWindow {
 public:
  virtual ~FontDownloadWindow() = default;
  virtual ui::DialogHost& WindowHost() = 0;
  virtual ui::ProgressControl& ProgressBar() = 0;
  // After the image went: read the firmware and language texts again, show them and load the
  // printer setting page (unlocked).
  virtual void ReadPrinterTextsAgain() = 0;
  // Enables all eight buttons of the window.
  virtual void EnableAllButtons() = 0;
};

class FontDownload {
 public:
  static constexpr int kChunkTimer = kFontChunkTimer;
  static constexpr int kFinishedTimer = kFontFinishedTimer;
  static constexpr int kFailedTimer = kFontFailedTimer;
  static constexpr uint32_t kTimerPeriodMs = 10;
  // The type name of the image resources.
  static constexpr const char* kResourceType = "BIN";

  FontDownload(printerlink::PrinterLink& link, FontDownloadWindow& window) : link_(link), window_(window) {}

  // Starts the download of the font of double-byte list position 2 to 5: copies its resource,
  // writes the first 64 bytes and starts timer 1. False, with a message and nothing sent, when the
  // program lacks the resource (or the position has no font).
  bool Start(int listPosition);
  // The window hands every timer here first; true when it was one of the download's.
  bool OnTimer(int timerId);
  bool Running() const { return stream_ != nullptr; }

 private:
  void SendNextChunk();
  void Finished();
  void Failed();
  void Message(const char* text, const char* caption, uint32_t icon);

  printerlink::PrinterLink& link_;
  FontDownloadWindow& window_;
  std::unique_ptr<FontStream> stream_;
};

}  // namespace pinset
