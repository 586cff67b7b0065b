// The descriptions of the control sampler's windows.
#include "tools/ui-sample/SamplerDialogs.h"

namespace sampler {

using ui::ControlClass;
using ui::kNoId;

const ui::DialogTemplate& SamplerTemplate() {
  static const ui::DialogTemplate t = [] {
    ui::DialogTemplate d;
    d.id = kIddSampler;
    d.symbol = "IDD_SAMPLER";
    d.caption = "Control Sampler";
    d.width = 330;
    d.height = 200;
    d.controls = {
        {kIdcTabs, ControlClass::Tab, "", 7, 7, 180, 120, ui::kTabStop},
        {kIdcPageName, ControlClass::Label, "Page: Text", 7, 132, 180, 8, 0},
        {kIdcNumber, ControlClass::Edit, "0", 195, 7, 40, 14, ui::kDigitsOnly | ui::kTabStop},
        {kIdcSpin, ControlClass::UpDown, "", 235, 7, 11, 14, 0},
        {kIdcLock, ControlClass::CheckBox, "Lock", 250, 9, 50, 10, ui::kTabStop},
        {kIdcColours, ControlClass::OwnerDrawList, "", 195, 26, 60, 60, ui::kTabStop},
        {kIdcProgress, ControlClass::Progress, "", 195, 92, 128, 10, 0},
        {kIdcStep, ControlClass::PushButton, "Step", 195, 106, 40, 14, ui::kTabStop},
        {kIdcBitmap, ControlClass::BitmapStatic, "", 262, 26, 16, 16, 0, kIdbSample},
        {kIdcIcon, ControlClass::IconStatic, "", 290, 26, 20, 20, 0, kIconWarning},
        {kIdcWait, ControlClass::PushButton, "Wait", 7, 148, 50, 14, ui::kTabStop},
        {kIdcChild, ControlClass::PushButton, "Child", 62, 148, 50, 14, ui::kTabStop},
        {kIdcTicks, ControlClass::Label, "Ticks: 0", 120, 151, 80, 8, 0},
        {ui::kIdOk, ControlClass::DefaultButton, "OK", 273, 179, 50, 14, ui::kTabStop},
    };
    return d;
  }();
  return t;
}

const ui::DialogTemplate& TextPageTemplate() {
  static const ui::DialogTemplate t = [] {
    ui::DialogTemplate d;
    d.id = kIddTextPage;
    d.symbol = "IDD_SAMPLER_TEXT";
    d.kind = ui::WindowKind::ChildPage;
    d.width = 170;
    d.height = 95;
    d.controls = {
        {kIdcNotes, ControlClass::Edit, "", 5, 5, 160, 50, ui::kMultiLine | ui::kTabStop},
        {kIdcCount, ControlClass::PushButton, "Count", 5, 60, 50, 14, ui::kTabStop},
        {kIdcCounted, ControlClass::Label, "Counted: 0", 60, 63, 100, 8, 0},
    };
    return d;
  }();
  return t;
}

const ui::DialogTemplate& PrinterPageTemplate() {
  static const ui::DialogTemplate t = [] {
    ui::DialogTemplate d;
    d.id = kIddPrinterPage;
    d.symbol = "IDD_SAMPLER_PRINTERS";
    d.kind = ui::WindowKind::ChildPage;
    d.width = 170;
    d.height = 95;
    d.controls = {
        {kIdcPrinters, ControlClass::CheckList, "", 5, 5, 160, 60, ui::kTabStop},
        {kIdcTicked, ControlClass::Label, "Ticked: 0", 5, 70, 100, 8, 0},
    };
    return d;
  }();
  return t;
}

const ui::DialogTemplate& WaitTemplate() {
  static const ui::DialogTemplate t = [] {
    ui::DialogTemplate d;
    d.id = kIddWait;
    d.symbol = "IDD_SAMPLER_WAIT";
    d.caption = "Please wait";
    d.titleBar = false;
    d.topmost = true;
    d.width = 120;
    d.height = 30;
    d.controls = {{kIdcWaitText, ControlClass::Label, "Please wait......", 10, 11, 100, 8, ui::kCentred}};
    return d;
  }();
  return t;
}

const ui::DialogTemplate& ChildTemplate() {
  static const ui::DialogTemplate t = [] {
    ui::DialogTemplate d;
    d.id = kIddChild;
    d.symbol = "IDD_SAMPLER_CHILD";
    d.caption = "Child";
    d.width = 120;
    d.height = 40;
    d.controls = {{ui::kIdOk, ControlClass::DefaultButton, "OK", 35, 20, 50, 14, ui::kTabStop}};
    return d;
  }();
  return t;
}

std::vector<const ui::DialogTemplate*> SamplerDialogTemplates() {
  return {&SamplerTemplate(), &TextPageTemplate(), &PrinterPageTemplate(), &WaitTemplate(), &ChildTemplate()};
}

}  // namespace sampler
