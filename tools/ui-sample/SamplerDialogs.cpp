// The control sampler's windows.
#include "tools/ui-sample/SamplerDialogs.h"

#include <string>

namespace sampler {

const char* const kPrinterNames[4] = {"Receipt 3", "label printer", "Kitchen", "Receipt 1"};
const ColourEntry kColourEntries[3] = {
    {"Red", MakeColour(255, 0, 0)}, {"Black", 0}, {"Blue", MakeColour(0, 0, 255)}};

TextPage::TextPage() : ui::Dialog(TextPageTemplate()) { On(kIdcCount, ui::Event::Clicked, &TextPage::OnCount); }

void TextPage::OnCount() { Host().Item(kIdcCounted).SetText("Counted: " + std::to_string(++count_)); }

PrinterPage::PrinterPage() : ui::Dialog(PrinterPageTemplate()) {
  OnItem(kIdcPrinters, ui::Event::CheckChanged, &PrinterPage::OnTick);
}

bool PrinterPage::OnInitDialog() {
  for (const char* name : kPrinterNames) Host().CheckList(kIdcPrinters).Add(name);
  return true;
}

void PrinterPage::OnTick(int) {
  ui::CheckListControl& list = Host().CheckList(kIdcPrinters);
  int ticked = 0;
  for (int i = 0; i < list.Count(); ++i) ticked += list.IsChecked(i) ? 1 : 0;
  Host().Item(kIdcTicked).SetText("Ticked: " + std::to_string(ticked));
}

SamplerWindow::SamplerWindow() : ui::Dialog(SamplerTemplate()) {
  OnItem(kIdcTabs, ui::Event::SelectionChanged, &SamplerWindow::OnTabChanged);
  OnSpin(kIdcSpin, &SamplerWindow::OnSpinStep);
  OnItemHeight(kIdcColours, &SamplerWindow::OnColourHeight);
  OnDrawItem(kIdcColours, &SamplerWindow::OnDrawColour);
  On(kIdcStep, ui::Event::Clicked, &SamplerWindow::OnStep);
  On(kIdcWait, ui::Event::Clicked, &SamplerWindow::OnWait);
  On(kIdcChild, ui::Event::Clicked, &SamplerWindow::OnChild);
}

bool SamplerWindow::OnInitDialog() {
  Host().Tab(kIdcTabs).AddPage("Text", textPage);
  Host().Tab(kIdcTabs).AddPage("Printers", printerPage);
  Host().UpDown(kIdcSpin).SetRange(0, 255);
  Host().UpDown(kIdcSpin).SetPos(0);
  ui::OwnerDrawListControl& colours = Host().OwnerDrawList(kIdcColours);
  for (const ColourEntry& entry : kColourEntries) {
    const int index = colours.Add(entry.text);
    colours.SetItemData(index, entry.colour);
  }
  Host().Progress(kIdcProgress).SetRange(0, 100);
  Host().Progress(kIdcProgress).SetStep(30);
  Host().SetTimer(kTickTimer, kTickMs);
  return true;
}

void SamplerWindow::OnTimer(int timerId) {
  if (timerId == kTickTimer) {
    Host().Item(kIdcTicks).SetText("Ticks: " + std::to_string(++ticks_));
  } else if (timerId == kWaitTimer) {
    Host().KillTimer(kWaitTimer);
    Host().CloseModeless(waitWindow);
  }
}

void SamplerWindow::OnTabChanged(int index) {
  Host().Item(kIdcPageName).SetText(index == 0 ? "Page: Text" : "Page: Printers");
}

bool SamplerWindow::OnSpinStep(int, int) { return !Host().Button(kIdcLock).IsChecked(); }

int SamplerWindow::OnColourHeight(int) { return kColourItemHeight; }

// A selected entry is filled with its colour and written in the inverse; any other is written in
// its colour on the window's background.
void SamplerWindow::OnDrawColour(const ui::ItemDrawing& drawing) {
  if (drawing.index < 0) return;
  ui::ItemCanvas& canvas = *drawing.canvas;
  if (drawing.action == ui::DrawAction::Focus) {
    canvas.FocusFrame();
    return;
  }
  const ColourRef colour = drawing.data;
  canvas.Fill(drawing.selected ? colour : canvas.System(ui::SystemColour::Window));
  canvas.Text(drawing.text, drawing.selected ? (colour ^ 0xFFFFFFu) : colour);
}

void SamplerWindow::OnStep() { Host().Progress(kIdcProgress).StepIt(); }

void SamplerWindow::OnWait() {
  Host().OpenModeless(waitWindow);
  Host().SetTimer(kWaitTimer, kWaitMs);
}

void SamplerWindow::OnChild() { Host().RunModal(child); }

}  // namespace sampler
