// The base of every control kind's interface. A host gives a dialog one object per control, of the
// kind its description says; asking for a missing control or the wrong kind gives the interface
// itself, whose operations do nothing and read as empty (the host notes the id as a fault).
#pragma once

namespace ui {

class ControlKind {
 public:
  virtual ~ControlKind() = default;
};

}  // namespace ui
