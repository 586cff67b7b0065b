// The flash logo list dialog: the coloured list of logo numbers and the flash logo actions.
#include "logoloft/app/FlashLogoListDialog.h"

#include <utility>

#include "logoloft/app/KeyCodeIds.h"
#include "logoloft/app/KeyCodeTemplates.h"
#include "logoloft/keycode/NvCommands.h"
#include "platform/os/MessageBox.h"
#include "platform/os/SystemInfo.h"

namespace logoloft {

// The member order in the header matters here: modelName_ is declared before manager_, so it
// copies target.modelName before the target is moved away. messages_ is also declared before
// manager_, so the manager receives a messages object that is already built.
FlashLogoListDialog::FlashLogoListDialog(NvTarget target, std::string infPath)
    : ui::Dialog(FlashLogoListTemplate()),
      modelName_(target.modelName),
      manager_(std::move(target), std::move(infPath), messages_) {
  On(kIdcNvRemoveAll, ui::Event::Clicked, &FlashLogoListDialog::OnRemoveAll);
  On(kIdcNvPrint, ui::Event::Clicked, &FlashLogoListDialog::OnPrint);
  On(kIdcNvPrintAll, ui::Event::Clicked, &FlashLogoListDialog::OnPrintAll);
  On(kIdcFlashNoHeader, ui::Event::Clicked, &FlashLogoListDialog::OnNoHeader);
  On(kIdcFlashAddHeader, ui::Event::Clicked, &FlashLogoListDialog::OnAddHeader);
  OnDrawItem(kIdcNvList, &FlashLogoListDialog::OnDrawEntry);
  OnItemHeight(kIdcNvList, &FlashLogoListDialog::OnEntryHeight);
}

bool FlashLogoListDialog::OnInitDialog() {
  // The "None Header" radio button is checked to match header_, because the header choice is only
  // changed later by the radio button handlers.
  header_ = false;
  Host().Button(kIdcFlashNoHeader).SetCheck(true);
  // If the two-colour firmware check fails, the dialog ends with Cancel before the caption or the
  // list is set.
  if (!manager_.CheckFirmware()) {
    EndDialog(ui::kIdCancel);
    return true;
  }
  Host().SetCaption(modelName_);
  FillList();
  return true;
}

void FlashLogoListDialog::FillList() {
  ui::OwnerDrawListControl& list = Host().OwnerDrawList(kIdcNvList);
  list.Clear();
  const int stored = manager_.StoredCount();
  // Each entry's item data is the colour from FlashLogoColour for that number and the stored
  // count. OnDrawEntry reads it back as drawing.data. OnPrint passes the selected index as the
  // logo number, which relies on entries being added in order from 0.
  for (int n = 0; n <= kLastFlashLogo; ++n) {
    const int index = list.Add(std::to_string(n));
    list.SetItemData(index, FlashLogoColour(n, stored));
  }
}

void FlashLogoListDialog::OnRemoveAll() {
  // The list is refilled only after a successful removal, so the colours are recomputed from the
  // stored count read anew.
  if (!manager_.RemoveAll()) return;
  FillList();
}

void FlashLogoListDialog::OnPrint() {
  const int selected = Host().OwnerDrawList(kIdcNvList).Current();
  // Current() is negative when nothing is selected.
  if (selected < 0) {
    messages_.Show("NOTIFY: Select address!", os::kMbOk);
    return;
  }
  manager_.Print(selected, header_);
}

void FlashLogoListDialog::OnPrintAll() { manager_.PrintAll(header_); }

// Every entry is as high as a menu check mark.
int FlashLogoListDialog::OnEntryHeight(int) { return os::GetSystemMetrics(os::kSmCyMenuCheck); }

// The entry's own colour for its text; when selected, filled with it and written in its inverse.
// A colour of 0 takes the system's colours.
void FlashLogoListDialog::OnDrawEntry(const ui::ItemDrawing& drawing) {
  // A negative index means there is no entry to draw, for example when the list is empty.
  if (drawing.index < 0) return;
  ui::ItemCanvas& canvas = *drawing.canvas;
  const ColourRef colour = drawing.data;
  // A focus change only toggles the focus frame and leaves the entry as it is.
  if (drawing.action == ui::DrawAction::Focus) {
    canvas.FocusFrame();
    return;
  }
  // A selected entry is filled with its own colour. An entry losing its selection is refilled with
  // the window background so the old fill disappears.
  if (drawing.selected) {
    canvas.Fill(colour);
  } else if (drawing.action == ui::DrawAction::Selection) {
    canvas.Fill(canvas.System(ui::SystemColour::Window));
  }
  ColourRef text = colour;
  if (drawing.disabled) {
    text = canvas.System(ui::SystemColour::GrayText);
  } else if (colour == 0) {
    text = canvas.System(drawing.selected ? ui::SystemColour::HighlightText : ui::SystemColour::WindowText);
  } else if (drawing.selected) {
    // XOR with 0xFFFFFF flips the low 24 bits, so 0x000080 becomes 0xFFFF7F and the text stays
    // readable on the fill.
    text = colour ^ 0xFFFFFFu;
  }
  canvas.Text(drawing.text, text);
}

}  // namespace logoloft
