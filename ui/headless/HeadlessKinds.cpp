// The control kinds of the headless host that only keep values, the entries of list boxes, and the
// choice of a control's kind object by its class.
#include "ui/headless/HeadlessKinds.h"

#include <algorithm>

#include "ui/FrameInset.h"
#include "ui/headless/HeadlessDialog.h"

namespace ui {
namespace {

// Pixels per four horizontal dialog units for the dialog font at 96 dots per inch.
constexpr int kBaseUnitX = 6;

// Only radio buttons and check boxes get this kind.
class HeadlessButton : public ButtonControl {
 public:
  explicit HeadlessButton(HeadlessControl& state) : state_(state) {}
  void SetCheck(bool checked) override { state_.checked = checked; }
  bool IsChecked() const override { return state_.checked; }

 private:
  HeadlessControl& state_;
};

// Sliders and progress bars: a position kept inside a range.
template <class Base>
class HeadlessRange : public Base {
 public:
  explicit HeadlessRange(HeadlessControl& state) : state_(state) {}
  // Narrowing the range pulls the position into it: 50 under a range of 0 to 10 becomes 10.
  void SetRange(int minimum, int maximum) override {
    state_.minimum = minimum;
    state_.maximum = maximum;
    state_.pos = std::clamp(state_.pos, minimum, maximum);
  }
  void SetPos(int pos) override { state_.pos = std::clamp(pos, state_.minimum, state_.maximum); }
  int Pos() const override { return state_.pos; }

 protected:
  HeadlessControl& state_;
};

class HeadlessSlider : public HeadlessRange<SliderControl> {
 public:
  using HeadlessRange::HeadlessRange;
  void SetSteps(int tickFrequency, int pageSize) override {
    state_.tickFrequency = tickFrequency;
    state_.pageSize = pageSize;
  }
};

class HeadlessProgress : public HeadlessRange<ProgressControl> {
 public:
  using HeadlessRange::HeadlessRange;
  void SetStep(int step) override { state_.step = step; }
  // Every position set, after clamping, is appended to positions, so a test reads the bar's whole
  // history.
  void SetPos(int pos) override {
    HeadlessRange::SetPos(pos);
    state_.positions.push_back(state_.pos);
  }
  // Past the end the bar starts again from the bottom of its range, as the common control does.
  void StepIt() override {
    const int next = state_.pos + state_.step;
    state_.pos = next > state_.maximum ? state_.minimum + (next - state_.maximum) : next;
    state_.positions.push_back(state_.pos);
  }
};

class HeadlessIpAddress : public IpAddressControl {
 public:
  explicit HeadlessIpAddress(HeadlessControl& state) : state_(state) {}
  void Set(const std::array<uint8_t, 4>& address) override { state_.ipAddress = address; }
  std::array<uint8_t, 4> Get() const override { return state_.ipAddress; }

 private:
  HeadlessControl& state_;
};

class HeadlessSwatch : public SwatchControl {
 public:
  explicit HeadlessSwatch(HeadlessControl& state) : state_(state) {}
  void SetFill(ColourRef colour) override { state_.fillColour = colour; }

 private:
  HeadlessControl& state_;
};

class HeadlessFrame : public FrameControl {
 public:
  explicit HeadlessFrame(HeadlessControl& state) : state_(state) {}
  // Dialog units to pixels: a frame 100 units wide is 100 * 6 / 4 = 150 pixels, less both insets,
  // never below 0.
  int Width() const override {
    return std::max(0, state_.entry.width * kBaseUnitX / 4 - kFrameInsetLeft - kFrameInsetRight);
  }
  // The image stays until the window's next paint clears it.
  void Draw(const Bitmap& image) override { state_.image = image; }

 private:
  HeadlessControl& state_;
};

class HeadlessPicture : public PictureControl {
 public:
  explicit HeadlessPicture(HeadlessControl& state) : state_(state) {}
  void Show(int resourceId) override { state_.resource = resourceId; }
  int Shown() const override { return state_.resource; }

 private:
  HeadlessControl& state_;
};

}  // namespace

// Classes with no case here, push buttons among them, get null and offer only their DialogItem.
std::unique_ptr<ControlKind> MakeHeadlessKind(HeadlessDialog& window, HeadlessControl& state) {
  switch (state.entry.cls) {
    case ControlClass::RadioButton:
    case ControlClass::CheckBox: return std::make_unique<HeadlessButton>(state);
    case ControlClass::ListView: return std::make_unique<HeadlessListView>(window, state);
    case ControlClass::ListBox:
    case ControlClass::ComboBox: return std::make_unique<HeadlessListBox>(window, state);
    case ControlClass::OwnerDrawList: return std::make_unique<HeadlessOwnerDrawList>(window, state);
    case ControlClass::CheckList: return std::make_unique<HeadlessCheckList>(window, state);
    case ControlClass::Slider: return std::make_unique<HeadlessSlider>(state);
    case ControlClass::Progress: return std::make_unique<HeadlessProgress>(state);
    case ControlClass::UpDown: return std::make_unique<HeadlessUpDown>(window, state);
    case ControlClass::Tab: return std::make_unique<HeadlessTab>(window, state);
    case ControlClass::IpAddress: return std::make_unique<HeadlessIpAddress>(state);
    case ControlClass::Swatch: return std::make_unique<HeadlessSwatch>(state);
    case ControlClass::Frame: return std::make_unique<HeadlessFrame>(state);
    case ControlClass::BitmapStatic:
    case ControlClass::IconStatic: return std::make_unique<HeadlessPicture>(state);
    default: return nullptr;
  }
}

// Records the id on the window, where FocusedId reports it.
void HeadlessItem::Focus() { window_.Focused(state_.entry.id); }

template <class Base>
bool HeadlessEntries<Base>::Select(int index) {
  if (!Has(index)) return false;
  state_.currentItem = index;
  ShowInField();
  const int id = state_.entry.id;
  window_.Deliver([this, id, index] { window_.Runs().Dispatch(id, Event::SelectionChanged, index); });
  return true;
}

// Select is defined in this file, so the three entry kinds are instantiated here for the rest of
// the host.
template class HeadlessEntries<ListBoxControl>;
template class HeadlessEntries<OwnerDrawListControl>;
template class HeadlessEntries<CheckListControl>;

}  // namespace ui
