// The printer connection of the key-code and two-colour dialogs: opened for one action and closed
// at its end, with the plain writes of the management dialogs and the paced writes of the download
// dialogs, and the reads of the replies.
#pragma once

#include <cstdint>
#include <string>

#include "logoloft/encoders/Bytes.h"
#include "logoloft/transfer/LogoloftConnection.h"
#include "logoloft/transfer/PrinterTarget.h"
#include "logoloft/transfer/TransferMessages.h"

namespace logoloft {

// What the main window hands the key-code and two-colour dialogs: where the printer is, and the
// model name as NV.inf holds it (which picks the pacing of some models).
struct NvTarget {
  PrinterTarget printer;
  std::string modelName;
};

// The progress bar a paced TCP write steps.
class ProgressSteps {
 public:
  virtual ~ProgressSteps() = default;
  virtual void SetStep(int step) = 0;
  virtual void StepIt() = 0;
};

// How long a read on a link waits for the first byte.
constexpr uint32_t kNvReadWaitMs = 1000;
// The write time-out constant of the two-colour download's opening.
constexpr uint32_t kRaisedWriteTimeoutMs = 10000;

class NvChannel {
 public:
  NvChannel(NvTarget target, TransferMessages& messages);

  // TCP: connects the NetPort (its failures are reported as it words them); otherwise creates and
  // opens the link, showing "Error : Openport Failed!" when it cannot. `raisedWriteTimeout` opens
  // the link with a write total time-out constant of 10000 ms for this opening only.
  bool Open(bool raisedWriteTimeout = false);
  void Close();
  bool IsOpen() const { return connection_.IsOpen(); }

  // The management dialogs' write: true when every byte went out.
  bool Write(const Bytes& bytes);
  // The download dialogs' write, paced per interface and model; `progress` is stepped over TCP
  // when the model takes large pieces. True when every byte went out; a short piece ends it.
  bool WritePaced(const Bytes& bytes, ProgressSteps* progress = nullptr);
  // One read of at most `count` bytes; 0 when nothing came.
  int Read(uint8_t* buffer, uint32_t count);

  const NvTarget& Target() const { return target_; }
  int InterfaceKind() const { return target_.printer.interfaceKind; }
  bool UsesTcp() const { return target_.printer.UsesNetPort(); }
  bool UsesUsb() const;
  TransferMessages& Messages() { return messages_; }

 private:
  NvTarget target_;
  TransferMessages& messages_;
  LogoloftConnection connection_;
};

}  // namespace logoloft
