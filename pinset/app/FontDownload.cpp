// The font download over the status dialog's timers.
#include "pinset/app/FontDownload.h"

#include <vector>

#include "pinset/app/StatusDialogServices.h"
#include "pinset/fonts/FontImages.h"
#include "pinset/protocol/SettingChannel.h"
#include "platform/os/Clock.h"
#include "platform/os/MessageBox.h"
#include "platform/os/Resources.h"

namespace pinset {
namespace {

// After a finished download on a byte-wise channel, ten single reads are made 50 ms apart, about
// 500 ms in all, before the printer texts are read again.
constexpr uint32_t kDrainReads = 10;
constexpr uint32_t kDrainWaitMs = 50;

// A copy of the image resource; empty when the program has none.
std::vector<uint8_t> CopyResource(int id) {
  const os::ResourceHandle found = os::FindResourceA(id, FontDownload::kResourceType);
  const uint8_t* bytes = os::LoadResource(found);
  if (!bytes) return {};
  return std::vector<uint8_t>(bytes, bytes + os::SizeofResource(found));
}

}  // namespace

bool FontDownload::Start(int listPosition) {
  const FontImageInfo* font = FontForListPosition(listPosition);
  std::vector<uint8_t> image = font ? CopyResource(font->resourceId) : std::vector<uint8_t>{};
  // An unknown list position, a missing resource, and an image no longer than the first write all
  // fail here, because at least one chunk must follow the first write.
  if (image.size() <= FontStream::kFirstWrite) {
    Failed();
    return false;
  }
  stream_ = std::make_unique<FontStream>(std::move(image));
  ui::ProgressControl& progress = window_.ProgressBar();
  progress.SetStep(1);
  // The bar starts at 10 and moves one step per chunk after that.
  progress.SetPos(10);
  stream_->WriteFirst(link_);
  progress.StepIt();
  window_.WindowHost().SetTimer(kChunkTimer, kTimerPeriodMs);
  return true;
}

bool FontDownload::OnTimer(int timerId) {
  // Other timer ids return false, so the caller can handle them itself.
  if (timerId != kChunkTimer && timerId != kFinishedTimer && timerId != kFailedTimer) return false;
  // Each timer is killed as it fires, and at most one next timer is set, so the timers work one
  // shot after another.
  window_.WindowHost().KillTimer(timerId);
  if (timerId == kChunkTimer && stream_) SendNextChunk();
  if (timerId == kFinishedTimer) Finished();
  if (timerId == kFailedTimer) Failed();
  return true;
}

void FontDownload::SendNextChunk() {
  ui::DialogHost& host = window_.WindowHost();
  // Whether this is the last chunk is decided before WriteNext, because the write reduces
  // Remaining().
  const bool last = stream_->Remaining() <= FontStream::kChunk;
  const FontStream::Tick tick = stream_->WriteNext(link_);
  if (last) {
    window_.ProgressBar().SetPos(100);
  } else if (stream_->StepsProgress()) {
    window_.ProgressBar().StepIt();
  }
  // Failures and completion go through a timer of their own, so Failed and Finished run from a
  // later tick, not inside this write.
  switch (tick) {
    case FontStream::Tick::kChunkSent:
      host.SetTimer(kChunkTimer, kTimerPeriodMs);
      return;
    case FontStream::Tick::kChunkFailed:
      host.SetTimer(kFailedTimer, kTimerPeriodMs);
      return;
    case FontStream::Tick::kLastSent:
      host.SetTimer(kFinishedTimer, kTimerPeriodMs);
      return;
    case FontStream::Tick::kLastFailed:
      // A failure on the last chunk shows this extra message before the usual failure message.
      Message("Font Download Error at less than 4096", kProgramTitle, os::kMbIconInformation);
      host.SetTimer(kFailedTimer, kTimerPeriodMs);
      return;
  }
}

void FontDownload::Finished() {
  stream_.reset();
  SettingChannel channel(link_);
  if (channel.ByteWise()) {
    for (uint32_t i = 0; i < kDrainReads; ++i) {
      os::Sleep(kDrainWaitMs);
      channel.ReadOneNow();
    }
  }
  window_.ReadPrinterTextsAgain();
  Message("Success to Download Font!, And Reboot Printer", "Information", os::kMbIconInformation);
  window_.EnableAllButtons();
  window_.ProgressBar().SetPos(0);
  // Only success closes the dialog, with the OK result.
  window_.WindowHost().EndDialog(ui::kIdOk);
}

// Failure keeps the dialog open, with its buttons enabled and the bar at 0, so the download can be
// started again.
void FontDownload::Failed() {
  stream_.reset();
  Message("Fail to download Font!", "Warning", os::kMbIconExclamation);
  window_.EnableAllButtons();
  window_.ProgressBar().SetPos(0);
}

void FontDownload::Message(const char* text, const char* caption, uint32_t icon) {
  os::MessageBoxA(window_.WindowHost().Owner(), text, caption, os::kMbOk | icon);
}

}  // namespace pinset
