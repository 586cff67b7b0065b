// The owner-drawn lists of the headless host: the dialog answers the entries' height and draws
// them on a canvas that records each call, in the classic colours of the system.
#include "ui/headless/HeadlessDialog.h"
#include "ui/headless/HeadlessKinds.h"

namespace ui {
namespace {

// The height Windows gives an owner-drawn entry the dialog does not measure (the dialog font's).
constexpr int kDefaultItemHeight = 13;

class RecordingCanvas : public ItemCanvas {
 public:
  explicit RecordingCanvas(DrawnItem& drawing) : drawing_(drawing) {}
  void Fill(ColourRef colour) override { drawing_.calls.push_back({CanvasCall::Kind::Fill, colour, ""}); }
  void FocusFrame() override { drawing_.calls.push_back({CanvasCall::Kind::FocusFrame, 0, ""}); }
  void Text(const std::string& text, ColourRef colour) override {
    drawing_.calls.push_back({CanvasCall::Kind::Text, colour, text});
  }
  ColourRef System(SystemColour which) const override {
    switch (which) {
      case SystemColour::Window: return kWhite;
      case SystemColour::WindowText: return kBlack;
      case SystemColour::Highlight: return MakeColour(10, 36, 106);
      case SystemColour::HighlightText: return kWhite;
      case SystemColour::GrayText: return MakeColour(128, 128, 128);
    }
    return kBlack;
  }

 private:
  DrawnItem& drawing_;
};

}  // namespace

void HeadlessOwnerDrawList::SetItemData(int index, uint32_t data) {
  if (Has(index)) state_.itemData[index] = data;
}

void HeadlessOwnerDrawList::Measure() {
  // Every entry has the height of the first: the dialog is asked once, for entry 0.
  state_.itemHeight = window_.Runs().ItemHeight(state_.entry.id, 0, kDefaultItemHeight);
}

void HeadlessOwnerDrawList::DrawAll() {
  state_.drawn.clear();
  if (!state_.visible) return;
  for (int i = 0; i < Count(); ++i) Draw(i, DrawAction::Entire);
}

bool HeadlessOwnerDrawList::Select(int index) {
  if (!Has(index)) return false;
  const int before = state_.currentItem;
  state_.currentItem = index;
  // The entry that lost the selection and the one that gained it are drawn again.
  if (before >= 0 && before != index) Draw(before, DrawAction::Selection);
  Draw(index, DrawAction::Selection);
  const int id = state_.entry.id;
  window_.Deliver([this, id, index] { window_.Runs().Dispatch(id, Event::SelectionChanged, index); });
  return true;
}

void HeadlessOwnerDrawList::Draw(int index, DrawAction action) {
  DrawnItem drawn;
  drawn.index = index;
  drawn.action = action;
  drawn.selected = index == state_.currentItem;
  RecordingCanvas canvas(drawn);
  ItemDrawing drawing;
  drawing.index = index;
  drawing.text = state_.items[index];
  drawing.data = state_.itemData[index];
  drawing.action = action;
  drawing.selected = drawn.selected;
  drawing.disabled = !state_.enabled;
  drawing.canvas = &canvas;
  window_.Runs().DrawItem(state_.entry.id, drawing);
  state_.drawn.push_back(std::move(drawn));
}

}  // namespace ui
