// Logoloft's main window: the colour separation controls (sliders, colour radios, invert mode,
// swatches) and their ties to the current logo and the model type.
#include <string>

#include "logoloft/app/LogoloftIds.h"
#include "logoloft/app/MainWindow.h"
#include "logoloft/download/ModelTypes.h"

namespace logoloft {
namespace {

// The controls a model type enables or disables; "Not Used" always stays enabled.
constexpr int kModelDependentControls[] = {kIdcRed,    kIdcGreen,          kIdcBlue,         kIdcInvert,
                                           kIdcThresholdSlider, kIdcRValueSlider, kIdcLValueSlider};

// Maps a colour choice to the id of its radio button; NotUsed, and any value the switch does not
// list, falls through to the "Not Used" radio.
int RadioOf(ColourChoice choice) {
  switch (choice) {
    case ColourChoice::Red: return kIdcRed;
    case ColourChoice::Green: return kIdcGreen;
    case ColourChoice::Blue: return kIdcBlue;
    case ColourChoice::NotUsed: break;
  }
  return kIdcNotUsed;
}

}  // namespace

// Threshold runs from 0 to kMaxThreshold, and R and L from 0 to kMaxColourValue. Line and page
// steps of one make arrow and page keys move a slider by a single unit. The controls then show the
// current colour state.
void MainWindow::InitColourControls() {
  Host().Slider(kIdcThresholdSlider).SetRange(0, kMaxThreshold);
  Host().Slider(kIdcRValueSlider).SetRange(0, kMaxColourValue);
  Host().Slider(kIdcLValueSlider).SetRange(0, kMaxColourValue);
  for (int slider : {kIdcThresholdSlider, kIdcRValueSlider, kIdcLValueSlider}) {
    Host().Slider(slider).SetSteps(1, 1);
  }
  ShowColourControls();
}

// Pushes colour_ onto the controls without recomputing it: the slider positions, exactly one
// checked radio, the invert box with its "Not Used"/"Black Only" caption, the three edits and the
// swatches.
void MainWindow::ShowColourControls() {
  Host().Slider(kIdcThresholdSlider).SetPos(colour_.Threshold());
  Host().Slider(kIdcRValueSlider).SetPos(colour_.RValue());
  Host().Slider(kIdcLValueSlider).SetPos(colour_.LValue());
  for (ColourChoice c : {ColourChoice::Red, ColourChoice::Green, ColourChoice::Blue, ColourChoice::NotUsed}) {
    Host().Button(RadioOf(c)).SetCheck(c == colour_.Choice());
  }
  Host().Button(kIdcInvert).SetCheck(colour_.Invert());
  Host().Item(kIdcNotUsed).SetText(colour_.Invert() ? "Black Only" : "Not Used");
  Host().Item(kIdcThresholdEdit).SetText(std::to_string(colour_.Threshold()));
  Host().Item(kIdcRValueEdit).SetText(std::to_string(colour_.RValue()));
  Host().Item(kIdcLValueEdit).SetText(std::to_string(colour_.LValue()));
  ShowSwatches();
}

// The slider positions go into colour_.Recompute, and the edits then show colour_'s values rather
// than the raw positions, so whatever Recompute settles on is what the user sees.
void MainWindow::RecomputeFromSliders() {
  colour_.Recompute(Host().Slider(kIdcThresholdSlider).Pos(), Host().Slider(kIdcRValueSlider).Pos(),
                    Host().Slider(kIdcLValueSlider).Pos());
  Host().Item(kIdcThresholdEdit).SetText(std::to_string(colour_.Threshold()));
  Host().Item(kIdcRValueEdit).SetText(std::to_string(colour_.RValue()));
  Host().Item(kIdcLValueEdit).SetText(std::to_string(colour_.LValue()));
  ShowSwatches();
}

// Fills the five swatches from the colours colour_ last computed, so they are only current after a
// Recompute.
void MainWindow::ShowSwatches() {
  const Swatches& s = colour_.SwatchColours();
  Host().Swatch(kIdcThresholdSwatch).SetFill(s.threshold);
  Host().Swatch(kIdcRValueSwatch).SetFill(s.rValue);
  Host().Swatch(kIdcLValueSwatch).SetFill(s.lValue);
  Host().Swatch(kIdcRColourSwatch).SetFill(s.rColour);
  Host().Swatch(kIdcLColourSwatch).SetFill(s.lColour);
}

void MainWindow::StoreIntoCurrentLogo() {
  // Does nothing when no logo is selected (currentNumber_ is -1) or when the selected number is no
  // longer in the list.
  if (LogoImage* logo = list_.FindNumber(currentNumber_)) colour_.StoreInto(*logo);
}

void MainWindow::OnSliderReleased() {
  // Recompute comes first so colour_ holds the released values; the repaint shows the new
  // transformed preview; only then are the values copied into the logo.
  RecomputeFromSliders();
  Host().Invalidate();
  StoreIntoCurrentLogo();
}

void MainWindow::ChooseColour(ColourChoice choice) {
  // ChooseColour can give the threshold and R value new values for the choice. Those two sliders
  // are moved first because RecomputeFromSliders reads the positions back and would otherwise
  // restore the old values. The L slider stays where it was.
  colour_.ChooseColour(choice);
  Host().Slider(kIdcThresholdSlider).SetPos(colour_.Threshold());
  Host().Slider(kIdcRValueSlider).SetPos(colour_.RValue());
  RecomputeFromSliders();
  Host().Invalidate();
  StoreIntoCurrentLogo();
}

void MainWindow::OnRed() { ChooseColour(ColourChoice::Red); }
void MainWindow::OnGreen() { ChooseColour(ColourChoice::Green); }
void MainWindow::OnBlue() { ChooseColour(ColourChoice::Blue); }
void MainWindow::OnNotUsed() { ChooseColour(ColourChoice::NotUsed); }

void MainWindow::OnInvert() {
  const bool on = Host().Button(kIdcInvert).IsChecked();
  Host().Item(kIdcNotUsed).SetText(on ? "Black Only" : "Not Used");
  colour_.SetInvert(on);
  // A colour choice is chosen again for the new state, and that stores into the current logo.
  Host().Slider(kIdcThresholdSlider).SetPos(colour_.Threshold());
  Host().Slider(kIdcRValueSlider).SetPos(colour_.RValue());
  RecomputeFromSliders();
  Host().Invalidate();
  // With "Not Used" chosen nothing is stored here, so the logo keeps its earlier settings until a
  // later slider release or colour choice stores into it.
  if (colour_.Choice() != ColourChoice::NotUsed) StoreIntoCurrentLogo();
}

// The edits only show the slider values; what is typed into them must be a whole number within the
// slider's range (an empty edit is let be while typing), else the edit shows its value again. The
// sliders, and so the settings, do not follow a typed value.
void MainWindow::KeepTypedValueInRange(int editId, int maximum, int shown) {
  const std::string typed = Host().Item(editId).Text();
  // An empty edit is left alone so the user can clear it and type a new number.
  if (typed.empty()) return;
  // At most three characters, all digits, so stoi can neither throw nor overflow; a sign, a space
  // or a fourth digit fails this test. "999" passes it but is put back to the shown value when the
  // maximum is lower.
  const bool digits = typed.size() <= 3 && typed.find_first_not_of("0123456789") == std::string::npos;
  if (digits && std::stoi(typed) <= maximum) return;
  Host().Item(editId).SetText(std::to_string(shown));
}

void MainWindow::OnThresholdTyped() { KeepTypedValueInRange(kIdcThresholdEdit, kMaxThreshold, colour_.Threshold()); }
void MainWindow::OnRValueTyped() { KeepTypedValueInRange(kIdcRValueEdit, kMaxColourValue, colour_.RValue()); }
void MainWindow::OnLValueTyped() { KeepTypedValueInRange(kIdcLValueEdit, kMaxColourValue, colour_.LValue()); }

void MainWindow::EnableColourControls(bool enable) {
  // Only the seven listed controls change; the "Not Used" radio and the three edits keep their
  // state.
  for (int id : kModelDependentControls) Host().Item(id).Enable(enable);
}

void MainWindow::SetColourControlsAtStart() {
  // Impact and key-code models start on Red with the controls enabled, and one-colour models on
  // "Not Used" with them disabled. Any other model type returns before anything is shown, leaving
  // the choice and the controls as they were.
  if (modelType_ == kModelTypeImpact || modelType_ == kModelTypeKeyCode) {
    EnableColourControls(true);
    colour_.SetChoice(ColourChoice::Red);
  } else if (modelType_ == kModelTypeOneColour) {
    EnableColourControls(false);
    colour_.SetChoice(ColourChoice::NotUsed);
  } else {
    return;
  }
  ShowColourControls();
  RecomputeFromSliders();
}

void MainWindow::SetColourControlsAfterPortSetting() {
  // Unlike the start, flash-logo models are enabled here too. The colour choice is neither changed
  // nor shown again, and any other type keeps its current enable state.
  if (modelType_ == kModelTypeImpact || modelType_ == kModelTypeKeyCode || modelType_ == kModelTypeFlashLogo) {
    EnableColourControls(true);
  } else if (modelType_ == kModelTypeOneColour) {
    EnableColourControls(false);
  }
}

}  // namespace logoloft
