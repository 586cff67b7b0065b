// The base of every dialog class: dispatch through the message map, the answering handlers,
// message boxes.
#include "ui/Dialog.h"

#include "platform/os/MessageBox.h"

namespace ui {

// A handler registered for the control and event wins; only without one does a click on kIdOk or
// kIdCancel fall back to OnOK or OnCancel. Other events without a handler are dropped.
void Dialog::Dispatch(int controlId, Event event, int item) {
  auto it = handlers_.find({controlId, event});
  if (it != handlers_.end()) {
    it->second(item);
  } else if (event == Event::Clicked && controlId == kIdOk) {
    OnOK();
  } else if (event == Event::Clicked && controlId == kIdCancel) {
    OnCancel();
  }
}

// A control with no check registered allows every step.
bool Dialog::AllowSpin(int controlId, int pos, int delta) {
  auto it = spins_.find(controlId);
  return it == spins_.end() || it->second(pos, delta);
}

// Without a function for the control every item gets defaultHeight.
int Dialog::ItemHeight(int controlId, int index, int defaultHeight) {
  auto it = heights_.find(controlId);
  return it == heights_.end() ? defaultHeight : it->second(index);
}

// False when no drawer is registered for the control; otherwise the drawer runs and true is
// returned.
bool Dialog::DrawItem(int controlId, const ItemDrawing& drawing) {
  auto it = drawers_.find(controlId);
  if (it == drawers_.end()) return false;
  it->second(drawing);
  return true;
}

// The box is owned by host_->Owner(); its result is returned as os::MessageBoxA gives it.
int Dialog::MessageBox(const std::string& text, const std::string& caption, uint32_t type) {
  return os::MessageBoxA(host_->Owner(), text.c_str(), caption.c_str(), type);
}

}  // namespace ui
