// The printer connection of the key-code and two-colour dialogs.
#include "logoloft/keycode/NvChannel.h"

#include <utility>

#include "link/LinkKind.h"
#include "logoloft/keycode/NvPacing.h"

namespace logoloft {

namespace {

constexpr const char* kOpenFailedText = "Error : Openport Failed!";

// Writes `bytes` as `plan` cuts them, stepping `progress` after every plan.progressEvery-th piece
// that more pieces follow.
bool WriteByPlan(LogoloftConnection& connection, const Bytes& bytes, const NvWritePlan& plan,
                 ProgressSteps* progress) {
  // Empty bytes count as a failed write without touching the connection.
  if (bytes.empty()) return false;
  uint32_t pieces = 0;
  return WritePaced(bytes, plan.pacing, [&](const uint8_t* data, uint32_t count) {
    const int written = connection.Write(data, count);
    ++pieces;
    // Whether bytes remain after this piece: 10000 bytes in 4096-byte pieces end at 4096, 8192 and
    // 10000, so only the first two are followed by more.
    const bool more = static_cast<size_t>(data - bytes.data()) + count < bytes.size();
    // The last piece never steps, so with progressEvery 1 the 10000-byte example steps twice.
    if (progress != nullptr && plan.progressEvery != 0 && more && pieces % plan.progressEvery == 0) {
      progress->StepIt();
    }
    // The written count goes back to WritePaced, which ends the write when a piece comes up short.
    return written;
  });
}

}  // namespace

NvChannel::NvChannel(NvTarget target, TransferMessages& messages)
    : target_(std::move(target)), messages_(messages) {}

bool NvChannel::UsesUsb() const {
  return target_.printer.interfaceKind == static_cast<int>(printerlink::LinkKind::USB);
}

bool NvChannel::Open(bool raisedWriteTimeout) {
  // The raised time-out is set on a copy of the target, so later openings use the stored settings
  // again.
  PrinterTarget opened = target_.printer;
  if (raisedWriteTimeout) opened.settings.timeouts.WriteTotalTimeoutConstant = kRaisedWriteTimeoutMs;
  return connection_.Open(opened, kOpenFailedText, messages_);
}

void NvChannel::Close() { connection_.Close(); }

bool NvChannel::Write(const Bytes& bytes) {
  return WriteByPlan(connection_, bytes, PlainWritePlan(InterfaceKind()), nullptr);
}

bool NvChannel::WritePaced(const Bytes& bytes, ProgressSteps* progress) {
  const NvWritePlan plan =
      PacedWritePlan(InterfaceKind(), target_.modelName, static_cast<uint32_t>(bytes.size()));
  // The step size is set only when the plan will step the bar at all.
  if (progress != nullptr && plan.progressEvery != 0) progress->SetStep(1);
  return WriteByPlan(connection_, bytes, plan, progress);
}

int NvChannel::Read(uint8_t* buffer, uint32_t count) {
  // Each read waits up to kNvReadWaitMs, 1000 ms, for the first byte.
  return connection_.Read(buffer, count, kNvReadWaitMs);
}

}  // namespace logoloft
