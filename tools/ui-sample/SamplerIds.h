// The resource and control numbers of the control sampler: a small program whose windows use every
// kind of control and window the dialog framework offers, for the checks of the framework.
#pragma once

#include <cstdint>

namespace sampler {

// Windows.
constexpr int kIddSampler = 600;
constexpr int kIddTextPage = 601;
constexpr int kIddPrinterPage = 602;
constexpr int kIddWait = 603;
constexpr int kIddChild = 604;

// The sampler window.
constexpr int kIdcTabs = 1010;
constexpr int kIdcPageName = 1011;
constexpr int kIdcNumber = 1019;       // digits only, the up-down's buddy
constexpr int kIdcSpin = 1020;
constexpr int kIdcLock = 1021;         // while ticked, the up-down refuses every step
constexpr int kIdcColours = 1030;      // owner-drawn, a colour per entry
constexpr int kIdcProgress = 1040;
constexpr int kIdcStep = 1041;
constexpr int kIdcBitmap = 1050;
constexpr int kIdcIcon = 1051;
constexpr int kIdcWait = 1060;
constexpr int kIdcChild = 1061;
constexpr int kIdcTicks = 1062;

// The "Text" page.
constexpr int kIdcNotes = 1101;        // multi-line
constexpr int kIdcCount = 1102;
constexpr int kIdcCounted = 1103;

// The "Printers" page.
constexpr int kIdcPrinters = 1201;     // sorted check list
constexpr int kIdcTicked = 1202;

// The wait window.
constexpr int kIdcWaitText = 1301;

// Resources of the sampler program.
constexpr int kIdbSample = 700;
constexpr int kIconWarning = 32515;    // the system's warning icon

// Window timers of the sampler window.
constexpr int kTickTimer = 9;
constexpr uint32_t kTickMs = 1000;
constexpr int kWaitTimer = 5;
constexpr uint32_t kWaitMs = 500;

// Entry heights of the colour list, in pixels.
constexpr int kColourItemHeight = 16;

}  // namespace sampler
