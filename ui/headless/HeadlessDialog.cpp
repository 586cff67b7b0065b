// The headless host: one window of the headless desktop, its controls in memory, user actions as
// method calls.
#include "ui/headless/HeadlessDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ui/headless/HeadlessKinds.h"

namespace ui {
namespace {

// The shortest period a window timer runs at.
constexpr uint32_t kTimerMinimumMs = 10;

// Only these four classes answer Click; any other control makes Click return false.
bool IsButton(ControlClass cls) {
  return cls == ControlClass::PushButton || cls == ControlClass::DefaultButton ||
         cls == ControlClass::RadioButton || cls == ControlClass::CheckBox;
}

}  // namespace

// A control's state, its DialogItem and its kind object live together, and the item and kind keep
// references into state, so each slot is heap-allocated and stays put while slots_ grows.
struct HeadlessDialog::Slot {
  HeadlessControl state;
  std::unique_ptr<HeadlessItem> item;
  std::unique_ptr<ControlKind> kind;
};

// ownDesktop_ is declared before desktop_, so the reference binds to a desktop that is already
// built; only a main window owns one.
HeadlessDialog::HeadlessDialog(Dialog& dialog, std::shared_ptr<HeadlessScript> script)
    : dialog_(dialog),
      ownDesktop_(std::make_shared<HeadlessDesktop>(std::move(script))),
      desktop_(*ownDesktop_),
      owner_(nullptr),
      role_(WindowRole::Main) {}

HeadlessDialog::HeadlessDialog(Dialog& dialog, HeadlessDesktop& desktop, HeadlessDialog* owner, WindowRole role)
    : dialog_(dialog), desktop_(desktop), owner_(owner), role_(role) {}

// A window that is still open is closed here and its dialog gets OnDestroy; for a window never
// started this does nothing.
HeadlessDialog::~HeadlessDialog() { Destroy(); }

// Order matters: the controls exist before the desktop lists the window and before Attach lets the
// dialog reach them, owner-drawn lists are measured before OnInitDialog, and the first paint comes
// last.
void HeadlessDialog::Start() {
  const DialogTemplate& t = dialog_.Template();
  caption_ = t.caption;
  slots_.clear();
  for (const ControlEntry& entry : t.controls) {
    auto slot = std::make_unique<Slot>();
    slot->state.entry = entry;
    slot->state.text = entry.text;
    slot->state.enabled = (entry.style & kDisabled) == 0;
    slot->state.visible = (entry.style & kHidden) == 0;
    slot->state.resource = entry.resource;
    slot->item = std::make_unique<HeadlessItem>(*this, slot->state);
    slot->kind = MakeHeadlessKind(*this, slot->state);
    slots_.push_back(std::move(slot));
  }
  started_ = true;
  desktop_.Opened(*this, role_);
  dialog_.Attach(this);
  for (auto& slot : slots_) {
    if (auto* list = dynamic_cast<HeadlessOwnerDrawList*>(slot->kind.get())) list->Measure();
  }
  Deliver([this] { dialog_.OnInitDialog(); });
  needsPaint_ = true;
  // The empty event only drives the paint loop in Deliver; if OnInitDialog ended the dialog,
  // Deliver has already destroyed it and nothing paints.
  Deliver([] {});
}

// Every dialog callback passes through here: the event runs, paints repeat while the event or a
// paint asked for one, and a dialog that ended itself is destroyed only after its handler has
// returned.
void HeadlessDialog::Deliver(const std::function<void()>& event) {
  event();
  while (needsPaint_ && IsOpen()) {
    needsPaint_ = false;
    Paint();
  }
  if (ended_) Destroy();
}

// Runs at most once, and never for a window not started: owned windows go first, then the desktop
// forgets this one, then the dialog hears OnDestroy.
void HeadlessDialog::Destroy() {
  if (!started_ || destroyed_) return;
  destroyed_ = true;
  ended_ = true;
  for (HeadlessDialog* window : owned_) window->Destroy();
  desktop_.Closed(*this);
  dialog_.OnDestroy();
}

void HeadlessDialog::Paint() {
  if (!IsOpen()) return;
  // Images are cleared first, so a frame that the dialog does not draw in this paint reads back
  // empty.
  for (auto& slot : slots_) slot->state.image.reset();
  ++paintCount_;
  dialog_.OnPaint();
  for (auto& slot : slots_) {
    if (auto* list = dynamic_cast<HeadlessOwnerDrawList*>(slot->kind.get())) list->DrawAll();
  }
}

// A page is shown only while its own flag is set and its owner is shown, checked up the chain;
// other roles look at their own flag alone.
bool HeadlessDialog::IsShown() const {
  if (!IsOpen() || !shown_) return false;
  return role_ != WindowRole::Page || (owner_ && owner_->IsShown());
}

// Climbs from a page to its owner and on through pages, so a tab page is held when the window with
// its tab control has an open modal child; a modeless window is not held by its owner's modal.
bool HeadlessDialog::HeldByModal() const {
  for (const HeadlessDialog* w = this; w; w = w->role_ == WindowRole::Page ? w->owner_ : nullptr) {
    if (w->modalChild_ && w->modalChild_->IsOpen()) return true;
  }
  return false;
}

// kNoId never matches, even when asked for; otherwise the first control with the id wins.
HeadlessDialog::Slot* HeadlessDialog::SlotOf(int id) {
  for (auto& slot : slots_) {
    if (slot->state.entry.id == id && id != kNoId) return slot.get();
  }
  return nullptr;
}

HeadlessControl* HeadlessDialog::Find(int id) {
  Slot* slot = SlotOf(id);
  return slot ? &slot->state : nullptr;
}

const HeadlessControl* HeadlessDialog::Find(int id) const {
  return const_cast<HeadlessDialog*>(this)->Find(id);
}

// A missing control stops the test with a message naming dialog and id instead of returning null.
const HeadlessControl& HeadlessDialog::Control(int id) const {
  const HeadlessControl* c = Find(id);
  if (!c) {
    std::fprintf(stderr, "dialog %d has no control %d\n", dialog_.Template().id, id);
    std::abort();
  }
  return *c;
}

HeadlessDialog& HeadlessDialog::Page(int id, int index) {
  const HeadlessControl& c = Control(id);
  if (index < 0 || index >= static_cast<int>(c.pages.size())) {
    std::fprintf(stderr, "tab control %d of dialog %d has no page %d\n", id, dialog_.Template().id, index);
    std::abort();
  }
  return *c.pages[index];
}

// For the dialog class an unknown id is recorded in UnknownIds and one shared static item comes
// back, so the class keeps running.
DialogItem& HeadlessDialog::Item(int id) {
  if (Slot* slot = SlotOf(id)) return *slot->item;
  NoSuchControl(id);
  static DialogItem none;
  return none;
}

ControlKind* HeadlessDialog::KindOf(int id) {
  Slot* slot = SlotOf(id);
  return slot ? slot->kind.get() : nullptr;
}

HeadlessControl* HeadlessDialog::Usable(int id) {
  if (!IsShown() || HeldByModal()) return nullptr;
  HeadlessControl* c = Find(id);
  return (c && c->enabled && c->visible) ? c : nullptr;
}

template <class K>
K* HeadlessDialog::UsableKind(int id) {
  // Null when the control is unusable or its kind object is not a K, which includes controls with
  // no kind object.
  return Usable(id) ? dynamic_cast<K*>(SlotOf(id)->kind.get()) : nullptr;
}

// Example: ids 10 (starts a group), 11, 12, 13 (starts a group); checking 12 walks back to 10,
// unchecks the radio buttons 10 and 11, checks 12 and stops at 13; other classes in the group are
// left alone.
void HeadlessDialog::CheckRadio(int id) {
  // The group runs from the nearest control at or before `id` that starts one to the next start.
  size_t index = 0;
  while (slots_[index]->state.entry.id != id) ++index;
  size_t first = index;
  while (first > 0 && !(slots_[first]->state.entry.style & kGroup)) --first;
  for (size_t i = first; i < slots_.size(); ++i) {
    HeadlessControl& c = slots_[i]->state;
    if (i > first && (c.entry.style & kGroup)) break;
    if (c.entry.cls == ControlClass::RadioButton) c.checked = (i == index);
  }
}

bool HeadlessDialog::Click(int id) {
  HeadlessControl* c = Usable(id);
  if (!c || !IsButton(c->entry.cls)) return false;
  // The state changes before the dialog hears the click, so its handler reads the new value.
  if (c->entry.cls == ControlClass::CheckBox) c->checked = !c->checked;
  if (c->entry.cls == ControlClass::RadioButton) CheckRadio(id);
  Deliver([this, id] { dialog_.Dispatch(id, Event::Clicked); });
  return true;
}

bool HeadlessDialog::SelectRows(int id, const std::vector<int>& rows) {
  auto* list = UsableKind<HeadlessListView>(id);
  return list && list->SelectRows(rows);
}

bool HeadlessDialog::SelectItem(int id, int index) {
  HeadlessControl* c = Usable(id);
  if (!c) return false;
  ControlKind* kind = SlotOf(id)->kind.get();
  if (auto* list = dynamic_cast<HeadlessOwnerDrawList*>(kind)) return list->Select(index);
  if (auto* list = dynamic_cast<HeadlessCheckList*>(kind)) return list->Select(index);
  if (auto* list = dynamic_cast<HeadlessListBox*>(kind)) return list->Select(index);
  return false;
}

bool HeadlessDialog::Type(int id, const std::string& text) {
  HeadlessControl* c = Usable(id);
  const bool editableCombo = c && c->entry.cls == ControlClass::ComboBox && (c->entry.style & kEditable);
  if (!c || (c->entry.cls != ControlClass::Edit && !editableCombo) || (c->entry.style & kReadOnly)) return false;
  // The whole text is refused if any character is not a digit; an empty string passes.
  if ((c->entry.style & kDigitsOnly) &&
      !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
    return false;  // the edit refuses every key but a digit
  }
  // A limited edit takes no key beyond its limit.
  const size_t limit = c->entry.maxChars > 0 ? static_cast<size_t>(c->entry.maxChars) : text.size();
  // The text replaces the whole field: with maxChars 5, "123456" leaves "12345"; a limit of 0 or
  // less keeps it all.
  c->text = text.substr(0, limit);
  Deliver([this, id] { dialog_.Dispatch(id, Event::TextChanged); });
  return true;
}

bool HeadlessDialog::DragSlider(int id, int pos) {
  HeadlessControl* c = Usable(id);
  if (!c || c->entry.cls != ControlClass::Slider) return false;
  // With a range of 0 to 10 a drag to 15 lands on 10; the dialog hears only the release.
  c->pos = std::clamp(pos, c->minimum, c->maximum);
  Deliver([this, id] { dialog_.Dispatch(id, Event::SliderReleased); });
  return true;
}

bool HeadlessDialog::Spin(int id, int delta) {
  auto* spin = UsableKind<HeadlessUpDown>(id);
  return spin && spin->Spin(delta);
}

bool HeadlessDialog::Tick(int id, int index) {
  auto* list = UsableKind<HeadlessCheckList>(id);
  return list && list->Tick(index);
}

bool HeadlessDialog::SelectTab(int id, int index) {
  auto* tab = UsableKind<HeadlessTab>(id);
  return tab && tab->Choose(index);
}

// Only commands that the dialog added through AddSystemMenuItem are offered.
bool HeadlessDialog::SystemCommand(int command) {
  if (!IsShown() || HeldByModal() || !systemCommands_.count(command)) return false;
  Deliver([this, command] { dialog_.OnSysCommand(command); });
  return true;
}

bool HeadlessDialog::Close() {
  // A page has no close box; the dialog decides in OnCancel whether to end.
  if (!IsShown() || HeldByModal() || role_ == WindowRole::Page) return false;
  Deliver([this] { dialog_.OnCancel(); });
  return true;
}

void HeadlessDialog::FireTimer(int timerId) {
  // A timer that fires after its window has closed is dropped.
  if (IsOpen()) Deliver([this, timerId] { dialog_.OnTimer(timerId); });
}

// Only the first end counts; the window closes when the current Deliver finishes.
void HeadlessDialog::EndDialog(int result) {
  if (ended_) return;
  ended_ = true;
  result_ = result;
}

// The child's host lives on this stack frame; the next queued modal step plays the user, then a
// child still open gets the close box and, if it refuses, kIdCancel. Restoring modalChild_ unwinds
// nested modals in order.
int HeadlessDialog::RunModal(Dialog& child) {
  HeadlessScript& script = Script();
  script.modalsRun.push_back(child.Template().id);
  HeadlessDialog host(child, desktop_, this, WindowRole::Modal);
  HeadlessDialog* const before = modalChild_;
  modalChild_ = &host;
  host.Start();
  if (!script.modalSteps.empty()) {
    auto step = std::move(script.modalSteps.front());
    script.modalSteps.pop_front();
    step(host);
  }
  if (host.IsOpen()) host.Close();
  if (host.IsOpen()) host.Deliver([&host] { host.EndDialog(kIdCancel); });
  modalChild_ = before;
  return host.Result();
}

// The desktop keeps the window past its closing; it is listed as owned before Start, so this
// window's Destroy reaches it.
HeadlessDialog& HeadlessDialog::OpenOwned(Dialog& dialog, WindowRole role) {
  HeadlessDialog& host = desktop_.Keep(std::make_unique<HeadlessDialog>(dialog, desktop_, this, role));
  owned_.push_back(&host);
  host.Start();
  return host;
}

void HeadlessDialog::OpenModeless(Dialog& window) { OpenOwned(window, WindowRole::Modeless); }

// Matches the dialog object and the modeless role, so pages running the same object stay open.
void HeadlessDialog::CloseModeless(Dialog& window) {
  for (HeadlessDialog* host : owned_) {
    if (&host->dialog_ == &window && host->role_ == WindowRole::Modeless) host->Destroy();
  }
}

void HeadlessDialog::SetTimer(int timerId, uint32_t periodMs) {
  // Periods below 10 ms run at 10 ms, so 0 becomes 10.
  desktop_.SetTimer(*this, timerId, std::max(periodMs, kTimerMinimumMs));
}

std::string HeadlessDialog::StringResource(int id) const {
  for (const StringEntry& entry : dialog_.Template().strings) {
    if (entry.id == id) return entry.text;
  }
  return "";
}

void HeadlessDialog::AddSystemMenuItem(int command, const std::string& text) {
  // Each call adds an empty entry and then the text to SystemMenu; a command added twice appears
  // twice there but maps to the latest text.
  systemMenu_.push_back("");
  systemMenu_.push_back(text);
  systemCommands_[command] = text;
}

// Each request is recorded; answers are used first in, first out, and with none left the answer is
// no files.
std::vector<std::string> HeadlessDialog::ChooseFiles(const FileDialogRequest& request) {
  HeadlessScript& script = Script();
  script.fileRequests.push_back(request);
  if (script.fileAnswers.empty()) return {};
  std::vector<std::string> answer = std::move(script.fileAnswers.front());
  script.fileAnswers.pop_front();
  return answer;
}

}  // namespace ui
