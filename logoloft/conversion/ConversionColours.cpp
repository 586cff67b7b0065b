// The colour choice codes and the window-wide colours of the pixel classifier.
#include "logoloft/conversion/ConversionColours.h"

#include "logoloft/conversion/HueColour.h"

namespace logoloft {

std::optional<ColourChoice> ColourChoiceFromCode(int32_t code) {
  // Codes 0..3 cover every enumerator, so after this range check the cast always gives Red, Green,
  // Blue or NotUsed; a stored -1 or 4 gives nothing.
  if (code < 0 || code > 3) return std::nullopt;
  return static_cast<ColourChoice>(code);
}

ColourRef MarkerColour(ColourChoice choice) {
  switch (choice) {
    case ColourChoice::Red: return MakeColour(255, 0, 0);
    case ColourChoice::Green: return MakeColour(0, 255, 0);
    case ColourChoice::Blue: return MakeColour(0, 0, 255);
    case ColourChoice::NotUsed: break;
  }
  // NotUsed leaves the switch and gives black. In invert mode, MakeConversionColours then uses
  // this black as the L colour, the same as without invert.
  return kBlack;
}

ConversionColours MakeConversionColours(int hueAngle, ColourChoice choice, bool invert) {
  ConversionColours colours;
  colours.hueColour = HueColour(hueAngle);
  colours.lColour = invert ? MarkerColour(choice) : kBlack;
  return colours;
}

}  // namespace logoloft
