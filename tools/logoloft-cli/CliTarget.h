// The printer a command's --to names, as the target of a Logoloft action.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logoloft/transfer/PrinterTarget.h"
#include "tools/cli-common/HostTarget.h"
#include "tools/logoloft-cli/CliMessages.h"
#include "tools/logoloft-cli/CliOptions.h"

namespace logoloft {

struct CliTarget {
  PrinterTarget target;
  std::string shown;       // as the user wrote it: "127.0.0.1:9100", "serial:/dev/ttyS0", "lpt:/dev/lp0"
  std::string devicePath;  // the host device of a serial or parallel target; empty for TCP

  bool UsesDevice() const { return !devicePath.empty(); }
};

// The options that take a value, besides --to: --baud, --flow, --handshake.
extern const std::vector<std::string> kTargetOptions;

// --to HOST:PORT, serial:PATH (with --baud, default 19200; --flow hardware|xon-xoff, default
// hardware; --handshake dtr-dsr|rts-cts, default `modelHwFlow`) or lpt:PATH, in the record
// Logoloft's main window keeps.
std::optional<CliTarget> ReadTarget(const CliArguments& args, int modelHwFlow, std::string& why);

// Why a device target could not be opened, as one line naming the device.
std::string DeviceOpenFailureText(const CliTarget& target);

// The tool's messages for an action on `target`: a port that cannot be opened is reported as
// DeviceOpenFailureText says instead of with the dialog's text.
class TargetMessages : public CliMessages {
 public:
  explicit TargetMessages(const CliTarget& target) : target_(target) {}
  void Show(const char* text, uint32_t type) override;

 private:
  const CliTarget& target_;
};

}  // namespace logoloft
