// The base of every dialog class: its description, its message map (one handler per control and
// event) and the host it runs in.
#pragma once

#include <cstdint>
#include <functional>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "ui/DialogHost.h"
#include "ui/DialogTemplate.h"

namespace ui {

// The control events a handler can be bound to.
enum class Event {
  Clicked,           // a button, radio button or check box
  SelectionChanged,  // a list view row became selected (its index comes along), a list or combo box
  TextChanged,       // an edit
  SliderReleased,    // a slider's thumb was let go (or moved with the keyboard)
  CheckChanged,      // a check list entry was ticked or cleared (its index comes along)
};

class Dialog {
 public:
  explicit Dialog(const DialogTemplate& dialogTemplate) : template_(dialogTemplate) {}
  virtual ~Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  const DialogTemplate& Template() const { return template_; }

  // Called by the host: before anything else, then for every message.
  void Attach(DialogHost* host) { host_ = host; }
  virtual bool OnInitDialog() { return true; }
  // A control event; unbound clicks of the OK and Cancel buttons go to OnOK and OnCancel.
  void Dispatch(int controlId, Event event, int item = -1);
  // The questions a control puts to the dialog, answered by the handlers bound with OnSpin,
  // OnItemHeight and OnDrawItem. An up-down's step from `pos` by `delta` is allowed unless refused;
  // an owner-drawn list's entries are `defaultHeight` pixels high unless answered; DrawItem is
  // false when nothing drew the entry.
  bool AllowSpin(int controlId, int pos, int delta);
  int ItemHeight(int controlId, int index, int defaultHeight);
  bool DrawItem(int controlId, const ItemDrawing& drawing);
  virtual void OnOK() { EndDialog(kIdOk); }
  // The Cancel button, the Escape key and the close box.
  virtual void OnCancel() { EndDialog(kIdCancel); }
  virtual void OnTimer(int /*timerId*/) {}
  virtual void OnPaint() {}
  virtual void OnSysCommand(int /*command*/) {}
  // After the dialog has ended, before its window goes.
  virtual void OnDestroy() {}

  // A message box owned by this window, through the platform's message box.
  int MessageBox(const std::string& text, const std::string& caption, uint32_t type);

 protected:
  DialogHost& Host() { return *host_; }
  const DialogHost& Host() const { return *host_; }
  void EndDialog(int result) { host_->EndDialog(result); }

  // The message map.
  template <class T>
  void On(int controlId, Event event, void (T::*handler)()) {
    T* self = static_cast<T*>(this);
    handlers_[{controlId, event}] = [self, handler](int) { (self->*handler)(); };
  }
  template <class T>
  void OnItem(int controlId, Event event, void (T::*handler)(int item)) {
    T* self = static_cast<T*>(this);
    handlers_[{controlId, event}] = [self, handler](int item) { (self->*handler)(item); };
  }
  // Answers whether the up-down may step from `pos` by `delta`.
  template <class T>
  void OnSpin(int controlId, bool (T::*handler)(int pos, int delta)) {
    T* self = static_cast<T*>(this);
    spins_[controlId] = [self, handler](int pos, int delta) { return (self->*handler)(pos, delta); };
  }
  // Answers the height in pixels of the entry `index` of an owner-drawn list.
  template <class T>
  void OnItemHeight(int controlId, int (T::*handler)(int index)) {
    T* self = static_cast<T*>(this);
    heights_[controlId] = [self, handler](int index) { return (self->*handler)(index); };
  }
  template <class T>
  void OnDrawItem(int controlId, void (T::*handler)(const ItemDrawing& drawing)) {
    T* self = static_cast<T*>(this);
    drawers_[controlId] = [self, handler](const ItemDrawing& drawing) { (self->*handler)(drawing); };
  }

 private:
  const DialogTemplate& template_;
  DialogHost* host_ = nullptr;
  std::map<std::pair<int, Event>, std::function<void(int)>> handlers_;
  std::map<int, std::function<bool(int, int)>> spins_;
  std::map<int, std::function<int(int)>> heights_;
  std::map<int, std::function<void(const ItemDrawing&)>> drawers_;
};

}  // namespace ui
