// How the key-code and flash dialogs cut their writes, per interface and model.
#include "logoloft/keycode/NvPacing.h"

#include "link/LinkKind.h"

namespace logoloft {

namespace {

bool IsTcp(int interfaceKind) { return interfaceKind == static_cast<int>(printerlink::LinkKind::Ethernet); }

constexpr ItemPacing kSlowTcp{64, 500};

}  // namespace

bool IsSlowTcpModel(const std::string& modelName) {
  return modelName == "Wren-40(2Color)" || modelName == "Wren-42(2Color)";
}

NvWritePlan PlainWritePlan(int interfaceKind) {
  if (IsTcp(interfaceKind)) return {kSlowTcp, 0};
  return {{0, 0}, 0};
}

NvWritePlan PacedWritePlan(int interfaceKind, const std::string& modelName, uint32_t count) {
  if (!IsTcp(interfaceKind)) return {{4096, 200}, 0};
  if (IsSlowTcpModel(modelName)) return {kSlowTcp, 0};
  return {{4096, 10}, count / 40960 + 1};
}

}  // namespace logoloft
