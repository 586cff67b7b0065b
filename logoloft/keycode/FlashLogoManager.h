// The actions of the two-colour flash logo list dialog: the firmware check, "Remove All" with the
// stored count in NV.inf, and printing logos by number with or without their caption.
#pragma once

#include <cstdint>
#include <string>

#include "logoloft/keycode/NvChannel.h"
#include "platform/bitmap/Bitmap.h"

namespace logoloft {

// The text colours of the list: numbers below the stored count dark blue, the others grey.
constexpr ColourRef kStoredLogoColour = 0x990000;
constexpr ColourRef kFreeLogoColour = 0x999999;
ColourRef FlashLogoColour(int number, int storedCount);

class FlashLogoManager {
 public:
  FlashLogoManager(NvTarget target, std::string infPath, TransferMessages& messages)
      : channel_(std::move(target), messages), infPath_(std::move(infPath)) {}

  // Whether the printer's firmware takes the two-colour flash commands (its own messages).
  bool CheckFirmware();
  // The stored count, IMAGE of NV.inf.
  int StoredCount() const;
  // "Remove All": deletes every flash logo and writes IMAGE = 0.
  bool RemoveAll();
  // "Print" of logo `n`, after its 30-byte caption when `header` is on.
  bool Print(int n, bool header);
  // "Print All": logos 0 to 77 whatever the stored count, stopping at the first failure.
  bool PrintAll(bool header);

 private:
  bool OpenOrSay();
  bool SendLogo(int n, bool header);

  NvChannel channel_;
  std::string infPath_;
};

}  // namespace logoloft
