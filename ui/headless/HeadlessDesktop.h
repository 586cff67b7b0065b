// The headless desktop: every open window of one test (main windows, modal children, modeless
// windows, tab pages), the modal stack, and the one queue of window timers, which runs on the
// simulated machine's virtual clock: a test's passing of time is a wait on the machine, during
// which the machine's threads run and each timer fires when it falls due, whichever window it
// belongs to (a main window's timer fires while a modal child is open, as on Windows).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Dialog.h"
#include "ui/headless/HeadlessScript.h"

namespace ui {

class HeadlessDialog;

// The part a window plays.
enum class WindowRole { Main, Modal, Modeless, Page };

class HeadlessDesktop {
 public:
  explicit HeadlessDesktop(std::shared_ptr<HeadlessScript> script) : script_(std::move(script)) {}
  ~HeadlessDesktop();
  HeadlessDesktop(const HeadlessDesktop&) = delete;
  HeadlessDesktop& operator=(const HeadlessDesktop&) = delete;

  HeadlessScript& Script() { return *script_; }

  // The open windows that are not pages, front to back: topmost windows before the others, the
  // latest opened first among each.
  std::vector<HeadlessDialog*> OpenWindows() const;
  // The open window that runs `dialog` (a page too), or null.
  HeadlessDialog* WindowOf(const Dialog& dialog) const;
  // The modal windows open now, the first opened first.
  std::vector<HeadlessDialog*> ModalStack() const;

  // Lets `ms` of virtual time pass on the machine, firing the timers of every window as they fall due.
  void AdvanceClock(uint32_t ms);

  // For the windows.
  void Opened(HeadlessDialog& window, WindowRole role);
  void Closed(HeadlessDialog& window);
  // Makes and keeps a window that `owner` opens (a modeless window or a page); it is made when asked
  // and freed with the desktop, after it has closed.
  HeadlessDialog& Keep(std::unique_ptr<HeadlessDialog> window);
  void SetTimer(HeadlessDialog& window, int timerId, uint32_t periodMs);
  void KillTimer(HeadlessDialog& window, int timerId);
  bool HasTimer(const HeadlessDialog& window, int timerId) const;

 private:
  struct Open {
    HeadlessDialog* window;
    WindowRole role;
  };
  struct Timer {
    HeadlessDialog* window;
    int id;
    uint32_t periodMs;
    uint32_t dueMs;
    uint64_t order;  // timers due at the same moment fire in the order they were set
  };

  std::shared_ptr<HeadlessScript> script_;
  std::vector<Open> open_;  // in the order opened
  std::vector<Timer> timers_;
  uint64_t nextOrder_ = 0;
  std::vector<std::unique_ptr<HeadlessDialog>> kept_;
};

}  // namespace ui
