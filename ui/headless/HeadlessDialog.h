// The headless host: runs a dialog class as a window of the headless desktop, against controls kept
// in memory. A test starts a main window, then acts as the user (click, select, type, drag, spin,
// tick, choose a tab, close), lets virtual time pass to fire timers, and reads every control back.
// Modal children, modeless windows and tab pages are windows of the same desktop. Message boxes go
// to the simulated platform's message boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "ui/DialogHost.h"
#include "ui/headless/HeadlessControl.h"
#include "ui/headless/HeadlessDesktop.h"
#include "ui/headless/HeadlessScript.h"

namespace ui {

class HeadlessDialog : public DialogHost {
 public:
  // A main window on a desktop of its own.
  explicit HeadlessDialog(Dialog& dialog,
                          std::shared_ptr<HeadlessScript> script = std::make_shared<HeadlessScript>());
  // A window that `owner` opens on its desktop.
  HeadlessDialog(Dialog& dialog, HeadlessDesktop& desktop, HeadlessDialog* owner, WindowRole role);
  ~HeadlessDialog() override;

  // Shows the window: builds the controls from its description and runs its initialisation.
  void Start();
  bool IsOpen() const { return started_ && !ended_; }
  // What the dialog ended with (kIdCancel while it is open).
  int Result() const { return result_; }
  HeadlessScript& Script() { return desktop_.Script(); }
  HeadlessDesktop& Desktop() { return desktop_; }
  const Dialog& Runs() const { return dialog_; }
  WindowRole Role() const { return role_; }
  // Whether the user sees the window: a page only while its tab is selected.
  bool IsShown() const;

  // The user's actions. Each returns false, and does nothing, when the window is not open, not
  // shown or held by a modal child, or the control is missing, disabled, hidden or of another kind.
  bool Click(int id);
  // Makes exactly `rows` the selected rows of a list view; reports each newly selected row.
  bool SelectRows(int id, const std::vector<int>& rows);
  bool SelectItem(int id, int index);  // a list box of any kind, or a combo box
  bool Type(int id, const std::string& text);
  bool DragSlider(int id, int pos);    // moves the thumb and lets it go
  bool Spin(int id, int delta);        // an up-down's arrow: +1 up, -1 down
  bool Tick(int id, int index);        // the check box of a check list's entry
  bool SelectTab(int id, int index);
  bool SystemCommand(int command);     // an item that the dialog added to the system menu
  bool Close();                        // the close box
  void SetMinimised(bool minimised) { minimised_ = minimised; }
  // Paints the window now.
  void Paint();
  // Lets `ms` of virtual time pass, firing the timers of every window of the desktop.
  void AdvanceClock(uint32_t ms) { desktop_.AdvanceClock(ms); }

  // Reading back.
  const HeadlessControl& Control(int id) const;
  // The page of tab `index` of tab control `id`.
  HeadlessDialog& Page(int id, int index);
  bool HasTimer(int timerId) const { return desktop_.HasTimer(*this, timerId); }
  int PaintCount() const { return paintCount_; }
  // The control the dialog last gave the focus to (kNoId when it never did).
  int FocusedId() const { return focusedId_; }
  const std::vector<std::string>& SystemMenu() const { return systemMenu_; }
  // Ids the dialog class used that its description lacks, or of another kind (a fault of the class).
  const std::vector<int>& UnknownIds() const { return unknownIds_; }

  // DialogHost.
  DialogItem& Item(int id) override;
  void* Owner() override { return this; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string Caption() const override { return caption_; }
  void EndDialog(int result) override;
  int RunModal(Dialog& child) override;
  void OpenModeless(Dialog& window) override;
  void CloseModeless(Dialog& window) override;
  void Invalidate() override { needsPaint_ = true; }
  bool IsMinimised() const override { return minimised_; }
  void SetTimer(int timerId, uint32_t periodMs) override;
  void KillTimer(int timerId) override { desktop_.KillTimer(*this, timerId); }
  std::string StringResource(int id) const override;
  void AddSystemMenuItem(int command, const std::string& text) override;
  std::vector<std::string> ChooseFiles(const FileDialogRequest& request) override;

  // For the control kinds: the dialog class, delivery of an event to it (with the paints and the
  // end that follow), the control's state, the window's shown state.
  Dialog& Runs() { return dialog_; }
  void Deliver(const std::function<void()>& event);
  HeadlessControl* Find(int id);
  void SetShown(bool shown) { shown_ = shown; }
  void Focused(int id) { focusedId_ = id; }
  // Opens a window that this one owns (a modeless window or a page) and starts it.
  HeadlessDialog& OpenOwned(Dialog& dialog, WindowRole role);
  // Fires timer `timerId` of this window (the desktop's queue calls it).
  void FireTimer(int timerId);
  // Ends the window from outside (its owner goes, or closes it).
  void Destroy();

 protected:
  ControlKind* KindOf(int id) override;
  void NoSuchControl(int id) override { unknownIds_.push_back(id); }

 private:
  struct Slot;

  const HeadlessControl* Find(int id) const;
  Slot* SlotOf(int id);
  // The control if the user can act on it now.
  HeadlessControl* Usable(int id);
  template <class K>
  K* UsableKind(int id);
  void CheckRadio(int id);
  bool HeldByModal() const;

  Dialog& dialog_;
  std::shared_ptr<HeadlessDesktop> ownDesktop_;  // a main window's own desktop
  HeadlessDesktop& desktop_;
  HeadlessDialog* owner_;
  WindowRole role_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::string caption_;
  bool started_ = false;
  bool ended_ = false;
  bool destroyed_ = false;
  bool shown_ = true;
  bool minimised_ = false;
  bool needsPaint_ = false;
  int result_ = kIdCancel;
  int paintCount_ = 0;
  int focusedId_ = kNoId;
  HeadlessDialog* modalChild_ = nullptr;
  std::vector<HeadlessDialog*> owned_;  // modeless windows and pages
  std::map<int, std::string> systemCommands_;
  std::vector<std::string> systemMenu_;
  mutable std::vector<int> unknownIds_;
};

}  // namespace ui
