// The resource numbers of the command test editor and its three small dialogs.
#pragma once

namespace pinset {

// Dialogs.
constexpr int kIddCommandTestEditor = 147;
constexpr int kIddSelectRange = 148;
constexpr int kIddSelectCodepage = 149;
constexpr int kIddSelectAddress = 151;

// The editor: the text and the buttons that send or keep it ("Close" is the OK button).
constexpr int kIdcCommandText = 1009;
constexpr int kIdcWriteCommand = 11;
constexpr int kIdcPrintTestString = 19;
constexpr int kIdcClearText = 17;
constexpr int kIdcSaveCommand = 13;
constexpr int kIdcLoadCommand = 12;

// The editor: the buttons that append a ready-made command.
constexpr int kIdcFontA = 1115;
constexpr int kIdcFontB = 1116;
constexpr int kIdcLineSpacing = 15;
constexpr int kIdcSelectCodepage = 18;
constexpr int kIdcBold = 1012;
constexpr int kIdcUnderline = 1013;
constexpr int kIdcAlignLeft = 1112;
constexpr int kIdcAlignCenter = 1113;
constexpr int kIdcAlignRight = 1114;
constexpr int kIdcPaperCut = 1118;
constexpr int kIdcFeed = 1119;
constexpr int kIdcPrintNvImage = 1117;
constexpr int kIdcOpenDrawer1 = 16;
constexpr int kIdcOpenDrawer2 = 14;

// The small dialogs.
constexpr int kIdcRangeValue = 1009;
constexpr int kIdcRangeSpin = 1013;
constexpr int kIdcDefaultLineSpacing = 1014;
constexpr int kIdcCodepageList = 11;
constexpr int kIdcAddressList = 1016;

}  // namespace pinset
