// The "Memory switch" tab of the status dialog (page 105): one memory switch at a time as eight
// labelled option lists, switches 1 to 6 and 11 on pages 1 to 7. Every choice is written straight
// into the dialog's switch table; nothing is sent until "Set Status".
#pragma once

#include "pinset/protocol/StatusRecord.h"
#include "ui/Dialog.h"

namespace pinset {

class MemorySwitchPage : public ui::Dialog {
 public:
  static constexpr int kFirstPage = 1;
  static constexpr int kLastPage = 7;

  explicit MemorySwitchPage(SwitchTable& switches);

  // Rebuilds the page for `page` with every list usable or, with `enable` false, locked and
  // showing switch 1. Does nothing until the page is active.
  void Show(int page, bool enable);
  void SetActive(bool active) { active_ = active; }
  bool Active() const { return active_; }
  int PageNumber() const { return page_; }
  void EnableNext(bool enable);

 private:
  void OnBack();
  void OnNext();
  // The list of pin `Pin` changed: its position becomes the pin's value.
  template <int Pin>
  void OnPinChosen();
  void StorePin(int pin);
  // The switch shown on `page`, and its row.
  static int SwitchOfPage(int page);

  SwitchTable& switches_;
  int page_ = kFirstPage;
  bool active_ = false;
};

}  // namespace pinset
