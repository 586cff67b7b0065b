// The installer's progress window and its port choice.
#include "installer/InstallerTemplates.h"

#include "installer/InstallerIds.h"

namespace installer {

using ui::ControlClass;

// Built once, on the first call, through a function-local static, so every caller gets the same
// object and the returned reference stays valid for the rest of the program.
const ui::DialogTemplate& ProgressTemplate() {
  static const ui::DialogTemplate t = [] {
    ui::DialogTemplate d;
    d.id = kIddProgress;
    d.symbol = "IDD_DRIVEWRIGHT_PROGRESS";
    d.caption = "Quillon P-8 Installation Progress";
    d.width = 250;
    d.height = 96;
    d.minimiseBox = true;
    d.icon = kIconProgram;
    // Both labels that start empty are filled at run time: kIdcVersion by the window's set-up and
    // kIdcStatus by the progress reports. The status label (122 + 121) and the progress bar (7 +
    // 236) both end at 243, leaving a 7-unit margin inside the width of 250.
    d.controls = {
        {kIdcPicture, ControlClass::BitmapStatic, "", 7, 7, 40, 40, 0, kBitmapPicture},
        {ui::kNoId, ControlClass::Label, "Quillon P-8", 56, 9, 187, 8, 0},
        {kIdcVersion, ControlClass::Label, "", 56, 21, 187, 8, 0},
        {ui::kNoId, ControlClass::Label, "Progress Status : ", 56, 37, 64, 8, 0},
        {kIdcStatus, ControlClass::Label, "", 122, 37, 121, 16, 0},
        {kIdcProgress, ControlClass::Progress, "", 7, 60, 236, 12, 0},
    };
    return d;
  }();
  return t;
}

const ui::DialogTemplate& SelectPortTemplate() {
  static const ui::DialogTemplate t = [] {
    ui::DialogTemplate d;
    d.id = kIddSelectPort;
    d.symbol = "IDD_DRIVEWRIGHT_PORT";
    d.caption = "Select Port Type";
    d.width = 200;
    d.height = 126;
    // Only COM1 and the Next button carry kGroup, so all seven radios, across the three boxes,
    // form one radio group. They are listed in the same order as kPortRadios.
    d.controls = {
        {ui::kNoId, ControlClass::GroupBox, "Serial Port", 7, 7, 90, 66, 0},
        {ui::kNoId, ControlClass::GroupBox, "Parallel Port", 103, 7, 90, 40, 0},
        {ui::kNoId, ControlClass::GroupBox, "USB Port", 103, 51, 90, 22, 0},
        {kIdcCom1, ControlClass::RadioButton, "COM1", 15, 19, 70, 10, ui::kGroup | ui::kTabStop},
        {kIdcCom2, ControlClass::RadioButton, "COM2", 15, 32, 70, 10, 0},
        {kIdcCom3, ControlClass::RadioButton, "COM3", 15, 45, 70, 10, 0},
        {kIdcCom4, ControlClass::RadioButton, "COM4", 15, 58, 70, 10, 0},
        {kIdcLpt1, ControlClass::RadioButton, "LPT1", 111, 19, 70, 10, 0},
        {kIdcLpt2, ControlClass::RadioButton, "LPT2", 111, 32, 70, 10, 0},
        {kIdcUsb, ControlClass::RadioButton, "USB", 111, 60, 70, 10, 0},
        {ui::kIdOk, ControlClass::DefaultButton, "&Next", 143, 105, 50, 14, ui::kGroup | ui::kTabStop},
    };
    return d;
  }();
  return t;
}

// Returns pointers to the two statics, so they stay valid after the vector is gone.
std::vector<const ui::DialogTemplate*> InstallerDialogTemplates() {
  return {&ProgressTemplate(), &SelectPortTemplate()};
}

}  // namespace installer
