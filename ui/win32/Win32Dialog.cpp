// The Windows host: the window procedure, the window's own operations and the routing of its
// messages to the control kinds and the dialog class.
#include "ui/win32/Win32Dialog.h"

#include "ui/win32/Win32Kinds.h"

namespace ui {
namespace {

// The common control classes every dialog template may name (list views, tabs, up-downs, IP
// address fields, ...), registered once before the first window is made from a template.
void RegisterControlClasses() {
  // A function-local static runs the registration once per process, on the first call from Run or
  // Create.
  static const bool registered = [] {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES | ICC_INTERNET_CLASSES | ICC_STANDARD_CLASSES;
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)registered;
}

}  // namespace

Win32Dialog::Win32Dialog(Dialog& dialog, HWND owner) : dialog_(dialog), owner_(owner) {}

Win32Dialog::~Win32Dialog() {
  // A modeless window or page still open goes with its object.
  if (!modal_ && hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

// Blocks in the system's modal loop until EndDialog. This object is passed as the creation
// parameter so that Procedure can find it.
int Win32Dialog::Run() {
  RegisterControlClasses();
  modal_ = true;
  const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(dialog_.Template().id),
                                         owner_, &Win32Dialog::Procedure, reinterpret_cast<LPARAM>(this));
  return static_cast<int>(result);
}

bool Win32Dialog::Create() {
  RegisterControlClasses();
  modal_ = false;
  HWND made = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(dialog_.Template().id), owner_,
                                 &Win32Dialog::Procedure, reinterpret_cast<LPARAM>(this));
  if (!made) return false;
  // Only a template of kind Dialog is shown here; other kinds are not shown by this call.
  if (dialog_.Template().kind == WindowKind::Dialog) ShowWindow(made, SW_SHOW);
  return true;
}

INT_PTR CALLBACK Win32Dialog::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_INITDIALOG carries this object. It is stored in DWLP_USER and hwnd_ is set before any
  // handler runs. Messages that arrive earlier, such as WM_SETFONT, find no object and get FALSE,
  // which leaves them to default handling.
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<Win32Dialog*>(lParam);
    SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
    self->hwnd_ = hwnd;
    return self->Handle(message, wParam, lParam);
  }
  auto* self = reinterpret_cast<Win32Dialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
  return self ? self->Handle(message, wParam, lParam) : FALSE;
}

INT_PTR Win32Dialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      OnInitDialog();
      // The dialog class's own setup changes controls, so events are held back. Its answer decides
      // whether the system sets the default focus.
      Quiet quiet(*this);
      return dialog_.OnInitDialog() ? TRUE : FALSE;
    }
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
    case WM_NOTIFY: {
      LRESULT answer = 0;
      if (!OnNotify(*reinterpret_cast<const NMHDR*>(lParam), answer)) return FALSE;
      // A notification's answer must go through DWLP_MSGRESULT; returning TRUE only says the
      // message was handled.
      SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, answer);
      return TRUE;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      HWND control = reinterpret_cast<HWND>(lParam);
      // Scroll bars and sliders send their own window in lParam; a null one means the dialog's own
      // scroll bar, which is ignored.
      if (Win32Control* c = control ? ControlOf(GetDlgCtrlID(control)) : nullptr) c->Scroll(LOWORD(wParam));
      return TRUE;
    }
    case WM_TIMER:
      if (!ended_) dialog_.OnTimer(static_cast<int>(wParam));
      return TRUE;
    case WM_PAINT:
      OnPaint();
      return TRUE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      Win32Control* c = ControlOf(static_cast<int>(item.CtlID));
      return c && c->DrawItem(item) ? TRUE : FALSE;
    }
    case WM_SYSCOMMAND: {
      // The low four bits of a system command are used by the system, so they are masked before
      // the lookup. Only commands added by AddSystemMenuItem reach the dialog; the others go to
      // default handling.
      const int command = static_cast<int>(wParam & 0xFFF0);
      if (!systemCommands_.count(command)) return FALSE;
      if (!ended_) dialog_.OnSysCommand(command);
      return TRUE;
    }
    case WM_CLOSE:
      // Closing the window is treated as a cancel, and the dialog class decides whether to end.
      if (!ended_) dialog_.OnCancel();
      return TRUE;
    case WM_DESTROY:
      OnDestroy();
      return TRUE;
  }
  return FALSE;
}

void Win32Dialog::OnInitDialog() {
  dialog_.Attach(this);
  SetIcons();
  // Controls without an id get no object. Every other control gets its kind's object, and then all
  // of them are initialised quietly.
  for (const ControlEntry& entry : dialog_.Template().controls) {
    if (entry.id != kNoId) controls_[entry.id] = MakeWin32Control(*this, entry);
  }
  Quiet quiet(*this);
  for (auto& control : controls_) control.second->Init();
}

void Win32Dialog::OnCommand(int id, int code, HWND control) {
  if (!TakesEvents()) return;
  if (!control) {
    // The keyboard: Enter presses the default button, Escape cancels.
    if (id == kIdCancel) {
      dialog_.OnCancel();
    } else if (id == kIdOk) {
      dialog_.Dispatch(kIdOk, Event::Clicked);
    }
    return;
  }
  // A control's notification goes to its object, which turns the code into an event.
  if (Win32Control* c = ControlOf(id)) c->Command(code);
}

bool Win32Dialog::OnNotify(const NMHDR& header, LRESULT& answer) {
  if (!TakesEvents()) return false;
  Win32Control* c = ControlOf(static_cast<int>(header.idFrom));
  return c && c->Notify(header, answer);
}

void Win32Dialog::OnPaint() {
  PAINTSTRUCT ps;
  // paintDc_ is set only between BeginPaint and EndPaint, so the dialog's OnPaint can draw through
  // PaintDc().
  paintDc_ = BeginPaint(hwnd_, &ps);
  if (!ended_) dialog_.OnPaint();
  EndPaint(hwnd_, &ps);
  paintDc_ = nullptr;
}

void Win32Dialog::OnDestroy() {
  // Timers are killed while the window still exists. ended_ is set before the dialog is told, so
  // no later message reaches its handlers, and the control objects go last.
  for (const auto& timer : timers_) ::KillTimer(hwnd_, static_cast<UINT_PTR>(timer.first));
  timers_.clear();
  ended_ = true;
  dialog_.OnDestroy();
  controls_.clear();
  hwnd_ = nullptr;
}

void Win32Dialog::Dispatch(int id, Event event, int item) {
  if (TakesEvents()) dialog_.Dispatch(id, event, item);
}

HWND Win32Dialog::ControlWindow(int id) const {
  // kNoId, or a window not yet made or already destroyed, gives null.
  return id == kNoId || !hwnd_ ? nullptr : GetDlgItem(hwnd_, id);
}

Win32Control* Win32Dialog::ControlOf(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second.get();
}

DialogItem& Win32Dialog::Item(int id) {
  if (Win32Control* c = ControlOf(id)) return *c;
  // An unknown id returns one shared default item instead of failing.
  static DialogItem none;
  return none;
}

ControlKind* Win32Dialog::KindOf(int id) {
  Win32Control* c = ControlOf(id);
  return c ? c->Kind() : nullptr;
}

void Win32Dialog::SetCaption(const std::string& caption) { SetWindowTextA(hwnd_, caption.c_str()); }
std::string Win32Dialog::Caption() const { return WindowText(hwnd_); }

void Win32Dialog::EndDialog(int result) {
  // A second call does nothing. A modal dialog ends its loop, so Run returns result; a modeless
  // window is destroyed, which runs OnDestroy.
  if (ended_) return;
  ended_ = true;
  if (modal_) {
    ::EndDialog(hwnd_, result);
  } else {
    DestroyWindow(hwnd_);
  }
}

void Win32Dialog::SetIcons() {
  // A template icon wins. Without one, only an ownerless window gets the program icon, and child
  // pages get none. Each icon is loaded at the system's big and small sizes, and a load that fails
  // is skipped.
  const int icon = dialog_.Template().icon != 0 ? dialog_.Template().icon : (owner_ == nullptr ? kProgramIconId : 0);
  if (icon == 0 || dialog_.Template().kind == WindowKind::ChildPage) return;
  HINSTANCE module = GetModuleHandleA(nullptr);
  const struct {
    WPARAM which;
    int metricX, metricY;
  } sizes[] = {{ICON_BIG, SM_CXICON, SM_CYICON}, {ICON_SMALL, SM_CXSMICON, SM_CYSMICON}};
  for (const auto& s : sizes) {
    HANDLE loaded = LoadImageA(module, MAKEINTRESOURCEA(icon), IMAGE_ICON, GetSystemMetrics(s.metricX),
                               GetSystemMetrics(s.metricY), LR_DEFAULTCOLOR);
    if (loaded != nullptr) SendMessageA(hwnd_, WM_SETICON, s.which, reinterpret_cast<LPARAM>(loaded));
  }
}

int Win32Dialog::RunModal(Dialog& child) {
  // The child's host lives on the stack for the whole modal run, owned by this window.
  Win32Dialog host(child, hwnd_);
  return host.Run();
}

void Win32Dialog::OpenModeless(Dialog& window) {
  auto host = std::make_unique<Win32Dialog>(window, hwnd_);
  // A modeless host is kept only if its window was made; the list owns it until CloseModeless.
  if (host->Create()) modeless_.push_back(std::move(host));
}

void Win32Dialog::CloseModeless(Dialog& window) {
  for (auto it = modeless_.begin(); it != modeless_.end(); ++it) {
    if (&(*it)->Runs() == &window) {
      modeless_.erase(it);  // its window goes with it
      return;
    }
  }
}

void Win32Dialog::Invalidate() {
  if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
void Win32Dialog::UpdateNow() {
  if (!hwnd_) return;
  // A modal dialog is shown once its message loop first finds nothing to do: work done inside its
  // first messages would otherwise run behind a window nobody sees.
  if (!IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOW);
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
bool Win32Dialog::IsMinimised() const { return hwnd_ && IsIconic(hwnd_); }

void Win32Dialog::SetTimer(int timerId, uint32_t periodMs) {
  ::SetTimer(hwnd_, static_cast<UINT_PTR>(timerId), periodMs, nullptr);
  // Each timer id is remembered so that OnDestroy can kill the ones still running.
  timers_[timerId] = true;
}
void Win32Dialog::KillTimer(int timerId) {
  ::KillTimer(hwnd_, static_cast<UINT_PTR>(timerId));
  timers_.erase(timerId);
}

std::string Win32Dialog::StringResource(int id) const {
  char text[256] = {};  // the longest string a menu or box of the suite loads, and more
  const int length = LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), text, sizeof text);
  // LoadString gives 0 for a missing string, which makes this empty; a longer string is cut to 255
  // characters.
  return std::string(text, length > 0 ? static_cast<size_t>(length) : 0);
}

void Win32Dialog::AddSystemMenuItem(int command, const std::string& text) {
  HMENU menu = GetSystemMenu(hwnd_, FALSE);
  if (!menu) return;
  // Each item gets its own separator. The command is recorded so that WM_SYSCOMMAND passes it to
  // the dialog.
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(command), text.c_str());
  systemCommands_[command] = true;
}

}  // namespace ui
