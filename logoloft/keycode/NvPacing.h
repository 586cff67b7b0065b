// How the key-code and flash dialogs cut their writes, per interface and model: the plain write of
// the management dialogs and the paced write of the download dialogs.
#pragma once

#include <cstdint>
#include <string>

#include "logoloft/transfer/ItemPacing.h"

namespace logoloft {

// The two two-colour models whose TCP interface takes 64-byte pieces only.
bool IsSlowTcpModel(const std::string& modelName);
// The two models that tell nothing of their key codes or capacity over USB.
inline bool IsSilentUsbModel(const std::string& modelName) { return IsSlowTcpModel(modelName); }

struct NvWritePlan {
  ItemPacing pacing;           // pieces and the pause after each but the last
  uint32_t progressEvery = 0;  // step the progress bar every this many pieces; 0: never
};

// Write (management dialogs): one write on a link; 64-byte pieces 500 ms apart over TCP.
NvWritePlan PlainWritePlan(int interfaceKind);
// WritePaced (download dialogs): 4096-byte pieces 200 ms apart on a link; over TCP 64-byte pieces
// 500 ms apart for the two slow models, else 4096-byte pieces 10 ms apart, stepping the progress
// bar every (count / 40960 + 1) pieces.
NvWritePlan PacedWritePlan(int interfaceKind, const std::string& modelName, uint32_t count);

}  // namespace logoloft
