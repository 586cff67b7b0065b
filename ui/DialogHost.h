// What a dialog class asks of the window it runs in: its controls by id and kind, the window
// itself (caption, end, repaint, timers, system menu), the windows it opens (modal children,
// modeless windows) and the common dialogs. The Windows host does it with real windows, the
// headless host in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/FileDialog.h"
#include "ui/controls/ButtonControl.h"
#include "ui/controls/CheckListControl.h"
#include "ui/controls/DialogItem.h"
#include "ui/controls/IpAddressControl.h"
#include "ui/controls/ListBoxControl.h"
#include "ui/controls/ListViewControl.h"
#include "ui/controls/OwnerDrawListControl.h"
#include "ui/controls/PictureControls.h"
#include "ui/controls/ProgressControl.h"
#include "ui/controls/SliderControl.h"
#include "ui/controls/TabControl.h"
#include "ui/controls/UpDownControl.h"

namespace ui {

class Dialog;

class DialogHost {
 public:
  virtual ~DialogHost() = default;

  // Any control: text, enabled, shown, focus.
  virtual DialogItem& Item(int id) = 0;
  // A control of one kind.
  ButtonControl& Button(int id) { return Kind<ButtonControl>(id); }  // check boxes, radio buttons
  ListViewControl& List(int id) { return Kind<ListViewControl>(id); }
  ListBoxControl& ListBox(int id) { return Kind<ListBoxControl>(id); }
  ListBoxControl& Combo(int id) { return Kind<ListBoxControl>(id); }
  OwnerDrawListControl& OwnerDrawList(int id) { return Kind<OwnerDrawListControl>(id); }
  CheckListControl& CheckList(int id) { return Kind<CheckListControl>(id); }
  SliderControl& Slider(int id) { return Kind<SliderControl>(id); }
  ProgressControl& Progress(int id) { return Kind<ProgressControl>(id); }
  UpDownControl& UpDown(int id) { return Kind<UpDownControl>(id); }
  TabControl& Tab(int id) { return Kind<TabControl>(id); }
  IpAddressControl& IpAddress(int id) { return Kind<IpAddressControl>(id); }
  SwatchControl& Swatch(int id) { return Kind<SwatchControl>(id); }
  FrameControl& Frame(int id) { return Kind<FrameControl>(id); }
  PictureControl& Picture(int id) { return Kind<PictureControl>(id); }

  // The owner to give message boxes (the window, or a stand-in for it).
  virtual void* Owner() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  virtual void EndDialog(int result) = 0;
  // Runs another dialog modally over this one and returns what it ended with.
  virtual int RunModal(Dialog& child) = 0;
  // Shows another window, owned by this one, and returns at once; it stays until it ends itself
  // or CloseModeless, or until this window goes.
  virtual void OpenModeless(Dialog& window) = 0;
  virtual void CloseModeless(Dialog& window) = 0;

  // A request to paint the window again.
  virtual void Invalidate() = 0;
  // Shows and paints the window at once, for work that holds the window's thread for a while.
  virtual void UpdateNow() { Invalidate(); }
  virtual bool IsMinimised() const = 0;

  // Window timers: OnTimer(timerId) every `periodMs` until killed.
  virtual void SetTimer(int timerId, uint32_t periodMs) = 0;
  virtual void KillTimer(int timerId) = 0;

  // The text of string resource `id` of the program; empty when it has none.
  virtual std::string StringResource(int id) const = 0;

  // An item of the window's system menu, reported to OnSysCommand; a separator goes before it.
  virtual void AddSystemMenuItem(int command, const std::string& text) = 0;

  // The common file dialogs: the chosen paths, empty when cancelled.
  virtual std::vector<std::string> ChooseFiles(const FileDialogRequest& request) = 0;

 protected:
  // The kind object of control `id`, or null when the window has no such control.
  virtual ControlKind* KindOf(int id) = 0;
  // A dialog class asked for a control its window lacks, or for the wrong kind.
  virtual void NoSuchControl(int id) = 0;

 private:
  template <class K>
  K& Kind(int id) {
    if (K* kind = dynamic_cast<K*>(KindOf(id))) return *kind;
    NoSuchControl(id);
    static K none;
    return none;
  }
};

}  // namespace ui
