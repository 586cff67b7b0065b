// The control kinds of the Windows host: each wraps one control window, gives the dialog class its
// kind's interface and turns the control's notifications into the dialog's events and questions.
// A kind is one file (Win32<Kind>.cpp) with its maker listed in Win32Kinds.cpp.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>

#include "ui/DialogHost.h"
#include "ui/win32/Win32Dialog.h"

namespace ui {

class Win32Control : public DialogItem {
 public:
  Win32Control(Win32Dialog& dialog, const ControlEntry& entry) : dialog_(dialog), entry_(entry) {}
  HWND Handle() const { return dialog_.ControlWindow(entry_.id); }
  const ControlEntry& Entry() const { return entry_; }

  // The kind's interface (null for a control that has no more than DialogItem).
  virtual ControlKind* Kind() { return nullptr; }
  // Once the window and its controls exist, before the dialog's own initialisation.
  virtual void Init() {}
  // WM_COMMAND from the control.
  virtual void Command(int /*code*/) {}
  // WM_NOTIFY from the control; true when handled, with the answer to give.
  virtual bool Notify(const NMHDR& /*header*/, LRESULT& /*answer*/) { return false; }
  // WM_HSCROLL or WM_VSCROLL from the control.
  virtual void Scroll(int /*code*/) {}
  // WM_DRAWITEM for the control; true when drawn.
  virtual bool DrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }

  // DialogItem.
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void Enable(bool enable) override;
  bool IsEnabled() const override;
  void Show(bool show) override;
  bool IsVisible() const override;
  void Focus() override;

 protected:
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    HWND control = Handle();
    return control ? SendMessageA(control, message, wParam, lParam) : 0;
  }
  Win32Dialog& dialog_;
  const ControlEntry& entry_;
};

// The text of a window.
std::string WindowText(HWND window);

// The makers of the kinds, one per file.
std::unique_ptr<Win32Control> MakeWin32Control(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32Button(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32Edit(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32ListView(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32ListBox(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32OwnerDrawList(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32CheckList(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32Slider(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32Progress(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32UpDown(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32Tab(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32IpAddress(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32Swatch(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32Frame(Win32Dialog& dialog, const ControlEntry& entry);
std::unique_ptr<Win32Control> MakeWin32Picture(Win32Dialog& dialog, const ControlEntry& entry);

// A kind's object: its interface and the routing of its window.
template <class KindInterface>
class Win32Kind : public Win32Control, public KindInterface {
 public:
  using Win32Control::Win32Control;
  ControlKind* Kind() override { return this; }
};

}  // namespace ui
