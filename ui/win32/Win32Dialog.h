// The Windows host: runs a dialog class in a real window made from the dialog resource of the same
// number (the resource script written from the dialog's description): a modal dialog, a modeless
// window or a tab page. This part is the window procedure and the routing of its messages to the
// control kinds (Win32Kinds.h) and to the dialog class's handlers.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "ui/DialogHost.h"

namespace ui {

// The icon resource a program's main window (a dialog without an owner) shows.
constexpr int kProgramIconId = 1;

class Win32Control;

class Win32Dialog : public DialogHost {
 public:
  // `owner` is the window the dialog is modal over or owned by (the parent of a page), or null.
  explicit Win32Dialog(Dialog& dialog, HWND owner = nullptr);
  ~Win32Dialog() override;

  // Shows the dialog modally and runs it until it ends; returns what it ended with (-1 when the
  // window could not be made).
  int Run();
  // Makes the window without waiting for it (a modeless window or a page); false when it could not
  // be made. A modeless window is shown at once, a page hidden.
  bool Create();
  HWND Window() const { return hwnd_; }
  const Dialog& Runs() const { return dialog_; }

  // DialogHost.
  DialogItem& Item(int id) override;
  void* Owner() override { return hwnd_; }
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void EndDialog(int result) override;
  int RunModal(Dialog& child) override;
  void OpenModeless(Dialog& window) override;
  void CloseModeless(Dialog& window) override;
  void Invalidate() override;
  void UpdateNow() override;
  bool IsMinimised() const override;
  void SetTimer(int timerId, uint32_t periodMs) override;
  void KillTimer(int timerId) override;
  std::string StringResource(int id) const override;
  void AddSystemMenuItem(int command, const std::string& text) override;
  std::vector<std::string> ChooseFiles(const FileDialogRequest& request) override;

  // For the control kinds: the dialog class, a control's window, an event for the dialog class
  // (dropped once the dialog has ended, and while the dialog itself changes its controls), the
  // paint in progress.
  Dialog& Runs() { return dialog_; }
  HWND ControlWindow(int id) const;
  void Dispatch(int id, Event event, int item = -1);
  bool TakesEvents() const { return !ended_ && quiet_ == 0; }
  HDC PaintDc() const { return paintDc_; }
  // Holds events back while the dialog changes a control itself.
  class Quiet {
   public:
    explicit Quiet(Win32Dialog& dialog) : dialog_(dialog) { ++dialog_.quiet_; }
    ~Quiet() { --dialog_.quiet_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    Win32Dialog& dialog_;
  };

 protected:
  ControlKind* KindOf(int id) override;
  void NoSuchControl(int /*id*/) override {}

 private:
  static INT_PTR CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void OnInitDialog();
  void OnCommand(int id, int code, HWND control);
  bool OnNotify(const NMHDR& header, LRESULT& answer);
  void OnPaint();
  void OnDestroy();
  Win32Control* ControlOf(int id) const;
  // The window's big and small icons: the template's icon, else the program's for a main window.
  void SetIcons();

  Dialog& dialog_;
  HWND owner_;
  HWND hwnd_ = nullptr;
  bool modal_ = true;
  HDC paintDc_ = nullptr;  // during the paint handler
  bool ended_ = false;
  int quiet_ = 0;          // above 0 while the dialog itself changes controls: no events then
  std::map<int, std::unique_ptr<Win32Control>> controls_;
  std::map<int, bool> timers_;
  std::map<int, bool> systemCommands_;
  std::vector<std::unique_ptr<Win32Dialog>> modeless_;
};

}  // namespace ui
