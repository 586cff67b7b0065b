// The control sampler's windows: a window with a tab control of two pages, an up-down that a check
// box locks, an owner-drawn colour list, a stepping progress bar, bitmap and icon statics, a
// modeless caption-less topmost wait window that a timer closes, a modal child, and a timer that
// counts seconds in every state.
#pragma once

#include <vector>

#include "tools/ui-sample/SamplerIds.h"
#include "ui/Dialog.h"

namespace sampler {

const ui::DialogTemplate& SamplerTemplate();
const ui::DialogTemplate& TextPageTemplate();
const ui::DialogTemplate& PrinterPageTemplate();
const ui::DialogTemplate& WaitTemplate();
const ui::DialogTemplate& ChildTemplate();
// Every one of them, in the order the resource script lists them.
std::vector<const ui::DialogTemplate*> SamplerDialogTemplates();

// The names the printer page lists, in the order they are added (the list sorts them).
extern const char* const kPrinterNames[4];
// The colour list's entries: their texts and colours.
struct ColourEntry {
  const char* text;
  ColourRef colour;
};
extern const ColourEntry kColourEntries[3];

class TextPage : public ui::Dialog {
 public:
  TextPage();

 private:
  void OnCount();
  int count_ = 0;
};

class PrinterPage : public ui::Dialog {
 public:
  PrinterPage();
  bool OnInitDialog() override;

 private:
  void OnTick(int index);
};

class WaitWindow : public ui::Dialog {
 public:
  WaitWindow() : ui::Dialog(WaitTemplate()) {}
};

class ChildDialog : public ui::Dialog {
 public:
  ChildDialog() : ui::Dialog(ChildTemplate()) {}
};

class SamplerWindow : public ui::Dialog {
 public:
  SamplerWindow();
  bool OnInitDialog() override;
  void OnTimer(int timerId) override;

  TextPage textPage;
  PrinterPage printerPage;
  WaitWindow waitWindow;
  ChildDialog child;

 private:
  void OnTabChanged(int index);
  bool OnSpinStep(int pos, int delta);
  int OnColourHeight(int index);
  void OnDrawColour(const ui::ItemDrawing& drawing);
  void OnStep();
  void OnWait();
  void OnChild();
  int ticks_ = 0;
};

}  // namespace sampler
