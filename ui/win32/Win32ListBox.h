// The entries of a list box of any kind or a combo box in the Windows host, shared by the kinds
// built on list boxes.
#pragma once

#include "ui/win32/Win32Kinds.h"

namespace ui {

// Keeps the entries of a list box or a combo box through one set of methods. Combo() picks the
// combo box message or its list box counterpart each time, and both families take and return the
// same indexes. The calls that change the contents or the selection hold a Win32Dialog::Quiet for
// as long as their message is being sent.
template <class KindInterface>
class Win32Entries : public Win32Kind<KindInterface> {
 public:
  using Win32Kind<KindInterface>::Win32Kind;
  void Command(int code) override {
    // Only the selection-change code is acted on. The index sent with the event is read back
    // through Current(), so it is -1 when nothing is selected.
    if (code == (Combo() ? CBN_SELCHANGE : LBN_SELCHANGE)) {
      this->dialog_.Dispatch(this->entry_.id, Event::SelectionChanged, Current());
    }
  }
  void Clear() override {
    Win32Dialog::Quiet quiet(this->dialog_);
    this->Send(Combo() ? CB_RESETCONTENT : LB_RESETCONTENT);
  }
  int Add(const std::string& text) override {
    Win32Dialog::Quiet quiet(this->dialog_);
    const LRESULT index = this->Send(Combo() ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // The error and out-of-space results are both negative, and both come back as -1.
    return index < 0 ? -1 : static_cast<int>(index);
  }
  int Count() const override {
    const LRESULT n = this->Send(Combo() ? CB_GETCOUNT : LB_GETCOUNT);
    // A negative answer is reported as an empty list.
    return n < 0 ? 0 : static_cast<int>(n);
  }
  std::string ItemText(int index) const override {
    // Out-of-range indexes give an empty string before any text message is sent.
    if (index < 0 || index >= Count()) return {};
    const LRESULT length = this->Send(Combo() ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(index));
    if (length < 0) return {};
    // The control writes a terminating null after the text, so one byte more is made room for and
    // then trimmed. For example, a length of 5 gives a 6-byte buffer, which is cut back to 5.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    this->Send(Combo() ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(length));
    return text;
  }
  int Current() const override {
    // Without a window, Send would answer 0, which would read as the first entry, so -1 is
    // returned here instead.
    if (!this->Handle()) return -1;
    const LRESULT index = this->Send(Combo() ? CB_GETCURSEL : LB_GETCURSEL);
    return index < 0 ? -1 : static_cast<int>(index);
  }
  void SetCurrent(int index) override {
    Win32Dialog::Quiet quiet(this->dialog_);
    // Any out-of-range index becomes -1, which leaves no entry selected.
    if (index < 0 || index >= Count()) index = -1;
    this->Send(Combo() ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index));
  }

 protected:
  // Every class other than ComboBox is driven with list box messages.
  bool Combo() const { return this->entry_.cls == ControlClass::ComboBox; }
};

}  // namespace ui
