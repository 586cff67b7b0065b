// An IP address field of four numbers.
#pragma once

#include <array>
#include <cstdint>

#include "ui/controls/ControlKind.h"

namespace ui {

class IpAddressControl : public ControlKind {
 public:
  virtual void Set(const std::array<uint8_t, 4>& /*address*/) {}
  virtual std::array<uint8_t, 4> Get() const { return {}; }
};

}  // namespace ui
