// dialog-drive: a Windows console program that acts on another program's dialogs the way a person
// would, found by caption and control id: wait for a window, press buttons, type into and read
// controls, answer message boxes. Every wait ends at a deadline; the exit status is 0 on success,
// 1 when the window, control or text was not there in time (with a line on stderr saying which),
// and 2 for a wrong command line.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/win32-drive/ControlActions.h"
#include "tools/win32-drive/WindowSearch.h"

namespace {

using drive::Deadline;

// How long the commands without a SECONDS argument look for their window.
constexpr double kFindSeconds = 10;
// Used by wait, wait-gone, idle, message and wait-text when SECONDS is left out; main sets it
// before parsing.
constexpr double kDefaultWaitSeconds = 30;
// The pause between tries of every polling loop in this file.
constexpr DWORD kPollMs = 100;

// Written to stderr by UsageError after every wrong command line.
const char kUsage[] =
    "usage: dialog-drive wait CAPTION [SECONDS]           a visible window with that caption\n"
    "       dialog-drive wait-gone CAPTION [SECONDS]      no visible window with that caption\n"
    "       dialog-drive idle CAPTION [SECONDS]           the window's program waits for input\n"
    "       dialog-drive click CAPTION ID                 press button ID (once it is enabled)\n"
    "       dialog-drive set-text CAPTION ID TEXT         set the text of control ID\n"
    "       dialog-drive text CAPTION ID                  print the text of control ID\n"
    "       dialog-drive wait-text CAPTION ID TEXT [SECONDS]\n"
    "       dialog-drive checked CAPTION ID               succeed when button ID is checked\n"
    "       dialog-drive select-row CAPTION ID ROW        select row ROW (from 0) of list or drop-down ID\n"
    "       dialog-drive select-tab CAPTION ID TAB        choose tab TAB (from 0) of tab control ID\n"
    "       dialog-drive tick CAPTION ID ENTRY            click the check box of a check list's entry\n"
    "       dialog-drive entry-checked CAPTION ID ENTRY   succeed when a check list's entry is ticked\n"
    "       dialog-drive entries CAPTION ID               print the entries of list or drop-down ID\n"
    "       dialog-drive spin CAPTION ID up|down          click an arrow of up-down control ID\n"
    "       dialog-drive message CAPTION [SECONDS]        print a message box's text, press OK\n"
    "       dialog-drive controls CAPTION                 list the window's controls\n"
    "IDs are decimal or 0x hexadecimal; SECONDS default to 30. A control ID is looked for among the\n"
    "window's controls, then among the visible controls of its pages; page:ID looks among the\n"
    "pages' controls only (a page's button whose id the window's own control also has).\n";

// Exit status 1: what was looked for was not there in time or did not answer.
int Fail(const std::string& why) {
  std::fprintf(stderr, "dialog-drive: %s\n", why.c_str());
  return 1;
}

// Exit status 2; an empty why prints only the usage, as for too few arguments.
int UsageError(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "dialog-drive: %s\n", why.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

// A row or entry number: written as a control id is, without "page:".
bool ParseNumber(const std::string& text, int& number) {
  // The same range and notations as an id: "3", "0x3", "010" (8); "page:3" and values above 0xFFFF
  // are refused.
  drive::ControlRef parsed;
  if (!drive::ParseControlRef(text, parsed) || parsed.pagesOnly) return false;
  number = parsed.id;
  return true;
}

// strtod takes "1.5" or "2e1"; trailing characters, zero, negatives, "nan" (every comparison
// false) and values above 3600 are refused, so seconds * 1000 fits the DWORD and UINT timeouts
// later.
bool ParseSeconds(const std::string& text, double& seconds) {
  if (text.empty()) return false;
  char* end = nullptr;
  seconds = std::strtod(text.c_str(), &end);
  return *end == '\0' && seconds > 0 && seconds <= 3600;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// %g drops trailing zeros: 30 gives "30 s", 2.5 gives "2.5 s".
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

// The control `id` of the visible window `caption`, looked for up to kFindSeconds.
HWND FindControl(const std::string& caption, const drive::ControlRef& id, std::string& why) {
  // WaitTopLevel returns only a window that already has the control, so a control that appears
  // later, such as on a page switched to, is waited for as well.
  HWND window = drive::WaitTopLevel(caption, id, Deadline(kFindSeconds));
  // A second search without a control tells a missing window from one lacking the control, for the
  // message.
  if (window == nullptr) {
    why = drive::FindTopLevel(caption) != nullptr
              ? "window " + Quoted(caption) + " has no control " + drive::ControlName(id)
              : "no visible window " + Quoted(caption);
    return nullptr;
  }
  return drive::FindControlIn(window, id);
}

// {} is a ControlRef with id -1, so any visible window with the caption ends the wait.
int Wait(const std::string& caption, double seconds) {
  if (drive::WaitTopLevel(caption, {}, Deadline(seconds)) == nullptr) {
    return Fail("no visible window " + Quoted(caption) + " within " + Seconds(seconds));
  }
  return 0;
}

// The window is looked for before the deadline is checked, so one already gone succeeds at once.
int WaitGone(const std::string& caption, double seconds) {
  const Deadline deadline(seconds);
  while (drive::FindTopLevel(caption) != nullptr) {
    if (deadline.Passed()) return Fail("window " + Quoted(caption) + " still open after " + Seconds(seconds));
    Sleep(kPollMs);
  }
  return 0;
}

// Waits until the program of the window has handled its input and waits for more, then sends the
// window a message and waits for the answer: what was sent before it (painting too) is done.
int Idle(const std::string& caption, double seconds) {
  // This deadline bounds only finding the window; WaitForInputIdle and SendMessageTimeoutA below
  // each get the full SECONDS again, so the command can take up to about three times SECONDS.
  const Deadline deadline(seconds);
  HWND window = drive::WaitTopLevel(caption, {}, deadline);
  if (window == nullptr) return Fail("no visible window " + Quoted(caption) + " within " + Seconds(seconds));
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  // WaitForInputIdle needs a handle to the process, opened with these rights and closed straight
  // after the wait.
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId);
  if (process == nullptr) return Fail("cannot open the program of window " + Quoted(caption));
  // 0 means the program is idle; a timeout or a failure both give a nonzero result and so the
  // failure below.
  const DWORD waited = WaitForInputIdle(process, static_cast<DWORD>(seconds * 1000));
  CloseHandle(process);
  if (waited != 0) return Fail("the program of " + Quoted(caption) + " did not become idle within " + Seconds(seconds));
  DWORD_PTR ignored = 0;
  // Asks for any invalid part of the window to be painted now, before WM_NULL, so painting already
  // due is done when the answer comes.
  UpdateWindow(window);
  // WM_NULL does nothing in a window procedure; its answer shows the window's thread has handled
  // every message sent before it. SMTO_ABORTIFHUNG gives up early on a thread the system sees as
  // hung.
  if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, static_cast<UINT>(seconds * 1000), &ignored)) {
    return Fail("window " + Quoted(caption) + " did not answer within " + Seconds(seconds));
  }
  return 0;
}

int Click(const std::string& caption, const drive::ControlRef& id) {
  std::string why;
  HWND control = FindControl(caption, id, why);
  if (control == nullptr) return Fail(why);
  // A program enables its buttons again when it has finished what it was doing: wait for that as a
  // person would, up to kFindSeconds.
  HWND window = GetAncestor(control, GA_ROOT);
  // A wait of its own, after the up to kFindSeconds FindControl may already have taken.
  const Deadline deadline(kFindSeconds);
  // The top-level window is checked too: while a dialog of its own is open it is disabled and
  // ignores the click, though the button is enabled.
  while (!IsWindowEnabled(window) || !IsWindowVisible(control) || !IsWindowEnabled(control)) {
    // The control can be destroyed while waited for; IsWindow catches that before the timeout
    // message is chosen.
    if (!IsWindow(control)) return Fail("window " + Quoted(caption) + " closed");
    if (deadline.Passed()) {
      return Fail(!IsWindowEnabled(window)
                      ? "window " + Quoted(caption) + " is disabled (is a dialog of its own open?)"
                      : "control " + drive::ControlName(id) + " of " + Quoted(caption) + " is hidden or disabled");
    }
    Sleep(kPollMs);
  }
  // PressButton posts the click, so success only means it was queued; a later wait or idle command
  // shows its effect.
  if (!drive::PressButton(control)) return Fail("cannot post a click to control " + drive::ControlName(id));
  return 0;
}

int SetText(const std::string& caption, const drive::ControlRef& id, const std::string& text) {
  std::string why;
  HWND control = FindControl(caption, id, why);
  if (control == nullptr) return Fail(why);
  // SetControlText also takes a dotted address for an IP address field; a false result gives this
  // one message for every cause.
  if (!drive::SetControlText(control, text)) {
    return Fail("control " + drive::ControlName(id) + " of " + Quoted(caption) + " did not take the text");
  }
  return 0;
}

int Text(const std::string& caption, const drive::ControlRef& id) {
  std::string why;
  HWND control = FindControl(caption, id, why);
  if (control == nullptr) return Fail(why);
  std::string text;
  // The text is printed with a newline; stdout is in binary mode, so the line ends with \n alone.
  if (!drive::ReadControlText(control, text)) return Fail("control " + drive::ControlName(id) + " did not answer");
  std::printf("%s\n", text.c_str());
  return 0;
}

int WaitText(const std::string& caption, const drive::ControlRef& id, const std::string& expected, double seconds) {
  // Started before FindControl, so the time spent finding the control, up to kFindSeconds, counts
  // against SECONDS.
  const Deadline deadline(seconds);
  std::string why;
  HWND control = FindControl(caption, id, why);
  if (control == nullptr) return Fail(why);
  std::string text;
  // The same control handle is read each time; a control made anew with the same id is not looked
  // for again.
  for (;;) {
    if (!drive::ReadControlText(control, text)) return Fail("control " + drive::ControlName(id) + " did not answer");
    // Exact comparison: case and trailing spaces count.
    if (text == expected) return 0;
    if (deadline.Passed()) {
      return Fail("control " + drive::ControlName(id) + " of " + Quoted(caption) + " shows " + Quoted(text) +
                  ", not " + Quoted(expected) + ", after " + Seconds(seconds));
    }
    Sleep(kPollMs);
  }
}

int Checked(const std::string& caption, const drive::ControlRef& id) {
  std::string why;
  HWND control = FindControl(caption, id, why);
  if (control == nullptr) return Fail(why);
  DWORD_PTR state = 0;
  // The check state comes back through state; 5000 ms matches the wait of ReadControlText.
  if (!SendMessageTimeoutA(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state)) {
    return Fail("control " + drive::ControlName(id) + " did not answer");
  }
  // Only BST_CHECKED succeeds; a three-state box showing BST_INDETERMINATE counts as not checked.
  if (state != BST_CHECKED) return Fail("control " + drive::ControlName(id) + " of " + Quoted(caption) + " is not checked");
  return 0;
}

int SelectRow(const std::string& caption, const drive::ControlRef& id, int row) {
  std::string why;
  HWND control = FindControl(caption, id, why);
  if (control == nullptr) return Fail(why);
  // The class name goes into the message because SelectListRow treats a list view, a list box and
  // a drop-down list differently.
  if (!drive::SelectListRow(control, row)) {
    return Fail("list " + drive::ControlName(id) + " of " + Quoted(caption) + " (" + drive::WindowClass(control) +
                ") did not select row " + std::to_string(row));
  }
  return 0;
}

// The entry-taking commands: select-tab, tick, entry-checked.
int OnEntry(const std::string& command, const std::string& caption, const drive::ControlRef& id, int entry) {
  std::string why;
  HWND control = FindControl(caption, id, why);
  if (control == nullptr) return Fail(why);
  // The class name shows which kind of control the entry index was applied to.
  const std::string what = "control " + drive::ControlName(id) + " of " + Quoted(caption) + " (" +
                           drive::WindowClass(control) + ")";
  if (command == "select-tab") {
    return drive::SelectTab(control, entry) ? 0 : Fail(what + " did not select tab " + std::to_string(entry));
  }
  if (command == "tick") {
    return drive::ClickListEntryBox(control, entry) ? 0 : Fail(what + " has no entry " + std::to_string(entry));
  }
  // Reached only for entry-checked, since main routes just the three commands here.
  DWORD_PTR data = 0;
  if (!drive::ListEntryData(control, entry, data)) return Fail(what + " has no entry " + std::to_string(entry));
  // Any nonzero item data counts as ticked, not only 1.
  return data != 0 ? 0 : Fail("entry " + std::to_string(entry) + " of " + what + " is not ticked");
}

int Entries(const std::string& caption, const drive::ControlRef& id) {
  std::string why;
  HWND control = FindControl(caption, id, why);
  if (control == nullptr) return Fail(why);
  std::vector<std::string> texts;
  if (!drive::ListEntryTexts(control, texts)) return Fail("list " + drive::ControlName(id) + " did not answer");
  for (const std::string& text : texts) std::printf("%s\n", text.c_str());
  return 0;
}

int Spin(const std::string& caption, const drive::ControlRef& id, const std::string& direction) {
  std::string why;
  HWND control = FindControl(caption, id, why);
  if (control == nullptr) return Fail(why);
  // Any direction but "up" clicks the lower arrow; main has already refused words other than up
  // and down.
  return drive::ClickArrow(control, direction == "up") ? 0 : Fail("cannot click up-down " + drive::ControlName(id));
}

int Message(const std::string& caption, double seconds) {
  const Deadline deadline(seconds);
  HWND box = nullptr;
  // Only a window FindMessageBox accepts counts, so a plain dialog with the same caption is passed
  // by.
  while ((box = drive::FindMessageBox(caption)) == nullptr) {
    if (deadline.Passed()) return Fail("no message box " + Quoted(caption) + " within " + Seconds(seconds));
    Sleep(kPollMs);
  }
  std::string text;
  // The static control with id 0xFFFF, which FindMessageBox required, holds the box's text.
  if (!drive::ReadControlText(GetDlgItem(box, 0xFFFF), text)) return Fail("the message box did not answer");
  std::printf("%s\n", text.c_str());
  // Flushed before pressing the button, so a script reading a pipe gets the text before the wait
  // for the box to close, which can last up to kFindSeconds.
  std::fflush(stdout);
  // IDOK when the box has one, else its first button, as for a Yes/No box.
  HWND button = drive::MessageBoxButton(box);
  if (button == nullptr || !drive::PressButton(button)) return Fail("the message box has no button to press");
  // The click is only posted, so the box closes when its thread gets to it; waiting here keeps a
  // following command from finding it still open.
  const Deadline closing(kFindSeconds);
  // IsWindow first: a destroyed box ends the loop as a success.
  while (IsWindow(box) && IsWindowVisible(box)) {
    if (closing.Passed()) return Fail("the message box did not close when its button was pressed");
    Sleep(kPollMs);
  }
  return 0;
}

// EnumChildWindows visits descendants at every depth, so controls inside pages are listed too; a
// control that does not answer prints with empty text.
BOOL CALLBACK PrintControl(HWND child, LPARAM) {
  std::string text;
  drive::ReadControlText(child, text);
  // Ids are masked to 16 bits, the range ParseControlRef accepts, so a listed id can be passed
  // back to a command; %5d right-aligns it and the class is padded to 20 columns.
  std::printf("%5d %-20s %s%s\n", GetDlgCtrlID(child) & 0xFFFF, drive::WindowClass(child).c_str(), Quoted(text).c_str(),
              IsWindowEnabled(child) ? "" : " (disabled)");
  return TRUE;
}

int Controls(const std::string& caption) {
  HWND window = drive::WaitTopLevel(caption, {}, Deadline(kFindSeconds));
  if (window == nullptr) return Fail("no visible window " + Quoted(caption));
  // Every control is listed, enabled or not; a disabled one gets " (disabled)" after its text.
  EnumChildWindows(window, &PrintControl, 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Without binary mode the C runtime writes \r\n for each \n on stdout.
  _setmode(_fileno(stdout), _O_BINARY);  // plain \n line ends for the scripts that read it
  // argv[0], the program name, is left out: args[0] is the command, args[1] the caption.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) return UsageError("");
  const std::string& command = args[0];
  const std::string& caption = args[1];
  drive::ControlRef id;
  double seconds = kDefaultWaitSeconds;
  // Parsed once for every command; those taking no ID read args[2] as SECONDS and never look at
  // hasId, while an ID-taking command with a bad ID is refused by its own check.
  const bool hasId = args.size() >= 3 && drive::ParseControlRef(args[2], id);

  // wait-text is not here because its SECONDS is the fifth argument.
  if (command == "wait" || command == "wait-gone" || command == "idle" || command == "message") {
    // A third argument is SECONDS here: "wait Setup 5" waits 5 s; a fourth is refused.
    if (args.size() > 3 || (args.size() == 3 && !ParseSeconds(args[2], seconds))) {
      return UsageError(command + " takes CAPTION and optional SECONDS (above 0, at most 3600)");
    }
    if (command == "wait") return Wait(caption, seconds);
    if (command == "wait-gone") return WaitGone(caption, seconds);
    if (command == "idle") return Idle(caption, seconds);
    return Message(caption, seconds);
  }
  if (command == "controls") {
    if (args.size() != 2) return UsageError("controls takes CAPTION");
    return Controls(caption);
  }
  // Exactly three arguments: command, caption and ID.
  if (command == "click" || command == "text" || command == "checked" || command == "entries") {
    if (args.size() != 3 || !hasId) return UsageError(command + " takes CAPTION and a control ID");
    if (command == "click") return Click(caption, id);
    if (command == "text") return Text(caption, id);
    if (command == "entries") return Entries(caption, id);
    return Checked(caption, id);
  }
  if (command == "set-text") {
    if (args.size() != 4 || !hasId) return UsageError("set-text takes CAPTION, a control ID and TEXT");
    return SetText(caption, id, args[3]);
  }
  if (command == "select-row") {
    int row = 0;
    if (args.size() != 4 || !hasId || !ParseNumber(args[3], row)) {
      return UsageError("select-row takes CAPTION, a list's control ID and a ROW number");
    }
    return SelectRow(caption, id, row);
  }
  if (command == "select-tab" || command == "tick" || command == "entry-checked") {
    int entry = 0;
    if (args.size() != 4 || !hasId || !ParseNumber(args[3], entry)) {
      return UsageError(command + " takes CAPTION, a control ID and an index from 0");
    }
    return OnEntry(command, caption, id, entry);
  }
  if (command == "spin") {
    if (args.size() != 4 || !hasId || (args[3] != "up" && args[3] != "down")) {
      return UsageError("spin takes CAPTION, an up-down's control ID and up or down");
    }
    return Spin(caption, id, args[3]);
  }
  if (command == "wait-text") {
    // Four or five arguments: the fifth, when present, is SECONDS.
    if (args.size() < 4 || args.size() > 5 || !hasId || (args.size() == 5 && !ParseSeconds(args[4], seconds))) {
      return UsageError("wait-text takes CAPTION, a control ID, TEXT and optional SECONDS");
    }
    return WaitText(caption, id, args[3], seconds);
  }
  // Every known command returns above, so only an unknown one gets here.
  return UsageError("unknown command " + command);
}
