// The control kinds of the headless host: each keeps its state in the control's HeadlessControl and
// gives the dialog class the kind's interface; the kinds that a user can act on also take the
// user's action and tell the dialog.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/DialogHost.h"
#include "ui/headless/HeadlessControl.h"

namespace ui {

class HeadlessDialog;

// The kind object of a control of this class (null for kinds with nothing but DialogItem).
std::unique_ptr<ControlKind> MakeHeadlessKind(HeadlessDialog& window, HeadlessControl& state);

// What every control offers.
class HeadlessItem : public DialogItem {
 public:
  HeadlessItem(HeadlessDialog& window, HeadlessControl& state) : window_(window), state_(state) {}
  void SetText(const std::string& text) override { state_.text = text; }
  std::string Text() const override { return state_.text; }
  void Enable(bool enable) override { state_.enabled = enable; }
  bool IsEnabled() const override { return state_.enabled; }
  void Show(bool show) override { state_.visible = show; }
  bool IsVisible() const override { return state_.visible; }
  void Focus() override;

 private:
  HeadlessDialog& window_;
  HeadlessControl& state_;
};

// The entries of a list box of any kind, and of a combo box.
template <class Base>
class HeadlessEntries : public Base {
 public:
  HeadlessEntries(HeadlessDialog& window, HeadlessControl& state) : window_(window), state_(state) {}
  void Clear() override {
    state_.items.clear();
    state_.itemData.clear();
    state_.itemChecked.clear();
    state_.currentItem = -1;
  }
  int Add(const std::string& text) override { return Insert(static_cast<int>(state_.items.size()), text); }
  int Count() const override { return static_cast<int>(state_.items.size()); }
  std::string ItemText(int index) const override { return Has(index) ? state_.items[index] : std::string(); }
  int Current() const override { return state_.currentItem; }
  void SetCurrent(int index) override {
    state_.currentItem = Has(index) ? index : -1;
    ShowInField();
  }
  // The user chooses an entry.
  virtual bool Select(int index);

 protected:
  bool Has(int index) const { return index >= 0 && index < static_cast<int>(state_.items.size()); }
  // An editable combo box shows the chosen entry in its text field.
  void ShowInField() {
    if (state_.entry.cls == ControlClass::ComboBox && (state_.entry.style & kEditable) && Has(state_.currentItem)) {
      state_.text = state_.items[static_cast<size_t>(state_.currentItem)];
    }
  }
  int Insert(int index, const std::string& text) {
    state_.items.insert(state_.items.begin() + index, text);
    state_.itemData.insert(state_.itemData.begin() + index, 0);
    state_.itemChecked.insert(state_.itemChecked.begin() + index, false);
    if (state_.currentItem >= index) ++state_.currentItem;
    return index;
  }
  HeadlessDialog& window_;
  HeadlessControl& state_;
};

using HeadlessListBox = HeadlessEntries<ListBoxControl>;

class HeadlessOwnerDrawList : public HeadlessEntries<OwnerDrawListControl> {
 public:
  using HeadlessEntries::HeadlessEntries;
  void SetItemData(int index, uint32_t data) override;
  uint32_t ItemData(int index) const override { return Has(index) ? state_.itemData[index] : 0; }
  bool Select(int index) override;
  // Asks the dialog for the entries' height (when the window is made).
  void Measure();
  // Has the dialog draw every entry (a paint of the window).
  void DrawAll();

 private:
  void Draw(int index, DrawAction action);
};

class HeadlessCheckList : public HeadlessEntries<CheckListControl> {
 public:
  using HeadlessEntries::HeadlessEntries;
  // Entries go in sorted order (ignoring case), after the ones equal to them.
  int Add(const std::string& text) override;
  void SetChecked(int index, bool checked) override;
  bool IsChecked(int index) const override { return Has(index) && state_.itemChecked[index]; }
  bool Tick(int index);
};

class HeadlessListView : public ListViewControl {
 public:
  HeadlessListView(HeadlessDialog& window, HeadlessControl& state) : window_(window), state_(state) {}
  void AddColumn(const ListColumn& column) override { state_.columns.push_back(column); }
  void ClearRows() override;
  void AddRow(const std::vector<std::string>& cells) override { state_.rows.push_back(cells); }
  int RowCount() const override { return static_cast<int>(state_.rows.size()); }
  std::string Cell(int row, int column) const override;
  std::vector<int> SelectedRows() const override;
  bool SelectRows(const std::vector<int>& rows);

 private:
  HeadlessDialog& window_;
  HeadlessControl& state_;
};

class HeadlessUpDown : public UpDownControl {
 public:
  HeadlessUpDown(HeadlessDialog& window, HeadlessControl& state) : window_(window), state_(state) {}
  void SetRange(int minimum, int maximum) override;
  void SetPos(int pos) override;
  int Pos() const override { return state_.pos; }
  bool Spin(int delta);

 private:
  // Shows the position in the control before this one (the buddy).
  void ShowInBuddy(bool tell);
  HeadlessDialog& window_;
  HeadlessControl& state_;
};

class HeadlessTab : public TabControl {
 public:
  HeadlessTab(HeadlessDialog& window, HeadlessControl& state) : window_(window), state_(state) {}
  int AddPage(const std::string& title, Dialog& page) override;
  int Count() const override { return static_cast<int>(state_.tabs.size()); }
  int Current() const override { return state_.currentItem; }
  void Select(int index) override;
  bool Choose(int index);

 private:
  HeadlessDialog& window_;
  HeadlessControl& state_;
};

}  // namespace ui
