// The key-code list dialog: its buttons run the key-code actions and show their outcome in the list.
#include "logoloft/app/KeyCodeListDialog.h"

#include <utility>

#include "logoloft/app/KeyCodeIds.h"
#include "logoloft/app/KeyCodeTemplates.h"
#include "platform/os/MessageBox.h"

namespace logoloft {

// modelName_ is initialised before manager_ takes the moved target, so the name is still intact
// when copied.
KeyCodeListDialog::KeyCodeListDialog(NvTarget target)
    : ui::Dialog(KeyCodeListTemplate()), modelName_(target.modelName), manager_(std::move(target), messages_) {
  On(kIdcGetAddressList, ui::Event::Clicked, &KeyCodeListDialog::OnGetAddressList);
  On(kIdcNvRemove, ui::Event::Clicked, &KeyCodeListDialog::OnRemove);
  On(kIdcNvRemoveAll, ui::Event::Clicked, &KeyCodeListDialog::OnRemoveAll);
  On(kIdcNvPrint, ui::Event::Clicked, &KeyCodeListDialog::OnPrint);
  On(kIdcNvPrintAll, ui::Event::Clicked, &KeyCodeListDialog::OnPrintAll);
  On(kIdcCustomPrint, ui::Event::Clicked, &KeyCodeListDialog::OnCustomPrint);
}

bool KeyCodeListDialog::OnInitDialog() {
  // "Remove" and "Print" stay disabled until a list has been fetched. "Remove All" stays enabled
  // from the start.
  Host().Item(kIdcNvRemove).Enable(false);
  Host().Item(kIdcNvPrint).Enable(false);
  Host().Item(kIdcCustomKeyCode).SetText("00");
  Host().SetCaption(modelName_);
  return true;
}

void KeyCodeListDialog::EnableListButtons(bool enable) {
  for (int id : {kIdcNvRemove, kIdcNvRemoveAll, kIdcNvPrint}) Host().Item(id).Enable(enable);
}

void KeyCodeListDialog::OnGetAddressList() {
  const AddressList result = manager_.GetAddressList();
  // NotOpened and WriteFailed leave the list and the buttons untouched. Any other outcome replaces
  // the list with the returned codes, but the list buttons are enabled only when the outcome is
  // Listed.
  if (result.outcome == AddressListOutcome::NotOpened || result.outcome == AddressListOutcome::WriteFailed) return;
  ui::ListBoxControl& list = Host().ListBox(kIdcNvList);
  list.Clear();
  for (const std::string& code : result.codes) list.Add(code);
  EnableListButtons(result.outcome == AddressListOutcome::Listed);
}

void KeyCodeListDialog::OnRemove() {
  ui::ListBoxControl& list = Host().ListBox(kIdcNvList);
  const int selected = list.Current();
  if (selected < 0) {
    messages_.Show("NOFITY: Select address!", os::kMbOk);
    return;
  }
  // The code is removed from the printer first, and the list is changed only if that succeeds.
  if (!manager_.Remove(list.ItemText(selected))) return;
  // The list box has no single-entry delete: it is filled again without the removed code.
  std::vector<std::string> kept;
  // This copies every entry except the selected one, keeping their order. Removing entry 1 of A0,
  // A1, A2 leaves A0, A2.
  for (int i = 0; i < list.Count(); ++i) {
    if (i != selected) kept.push_back(list.ItemText(i));
  }
  list.Clear();
  for (const std::string& code : kept) list.Add(code);
  // Refilling the list drops the selection. The buttons are disabled only once no code is left.
  if (kept.empty()) EnableListButtons(false);
}

void KeyCodeListDialog::OnRemoveAll() {
  if (!manager_.RemoveAll()) return;
  Host().ListBox(kIdcNvList).Clear();
  EnableListButtons(false);
}

void KeyCodeListDialog::OnPrint() {
  ui::ListBoxControl& list = Host().ListBox(kIdcNvList);
  if (list.Current() < 0) {
    messages_.Show("NOTIFY: Select address!", os::kMbOk);
    return;
  }
  // The text of the selected entry is sent as the key code to print.
  manager_.Print(list.ItemText(list.Current()));
}

void KeyCodeListDialog::OnPrintAll() {
  ui::ListBoxControl& list = Host().ListBox(kIdcNvList);
  std::vector<std::string> codes;
  // Only the codes currently shown are printed, so before "Get Address List" the vector is empty.
  for (int i = 0; i < list.Count(); ++i) codes.push_back(list.ItemText(i));
  manager_.PrintAll(codes);
}

// The edit text is passed exactly as typed. The template limits it to kKeyCodeChars characters.
void KeyCodeListDialog::OnCustomPrint() { manager_.PrintCustom(Host().Item(kIdcCustomKeyCode).Text()); }

}  // namespace logoloft
