// The resource numbers of the status dialog, its two setting pages and its waiting window.
#pragma once

namespace pinset {

// Windows.
constexpr int kIddWait = 101;
constexpr int kIddMemorySwitch = 105;
constexpr int kIddStatus = 130;
constexpr int kIddPrinterSetting = 131;

// Status dialog.
constexpr int kIdcStatusProgress = 10;
constexpr int kIdcGetStatus = 1002;
constexpr int kIdcSetStatus = 1003;
constexpr int kIdcSaveStatus = 1004;
constexpr int kIdcLoadStatus = 1005;
constexpr int kIdcInitializeStatus = 1006;
constexpr int kIdcStatusExit = 1007;
constexpr int kIdcPrintCodepage = 1009;
constexpr int kIdcSettingsTab = 1010;
constexpr int kIdcPrintStatus = 1011;

// The tabs of the settings tab control, in order.
constexpr int kMemorySwitchTab = 0;
constexpr int kPrinterSettingTab = 1;

// Status dialog timers.
constexpr int kFirstConnectionTimer = 18;
constexpr unsigned kFirstConnectionMs = 1000;
// The font download's timers: next chunk, finished, failed.
constexpr int kFontChunkTimer = 1;
constexpr int kFontFinishedTimer = 2;
constexpr int kFontFailedTimer = 3;

// Memory switch page: the switch number after "MSW :", the never-written static, the buttons.
constexpr int kIdcSwitchNumber = 1000;
constexpr int kIdcSwitchSpare = 1001;
constexpr int kIdcBack = 1009;
constexpr int kIdcNext = 1010;
// The pin labels and option lists, pin 1 first.
constexpr int kIdcPinLabels[8] = {1063, 1064, 1065, 1066, 1067, 1068, 1069, 1070};
constexpr int kIdcPinLists[8] = {1017, 1026, 1027, 1028, 1029, 1030, 1031, 1032};

// Printer setting page.
constexpr int kIdcCodePageList = 11;
constexpr int kIdcDoubleByteList = 12;
constexpr int kIdcPrintSpeedList = 1018;
constexpr int kIdcEmulationList = 1020;
constexpr int kIdcSingleByteList = 1021;
constexpr int kIdcPowerSaveDisable = 1033;
constexpr int kIdcPowerSaveEnable = 1034;
constexpr int kIdcEntranceTime = 1035;
constexpr int kIdcFirmwareVersion = 1059;
constexpr int kIdcLanguage = 1060;
constexpr int kIdcPrinterModel = 1061;

// Waiting window.
constexpr int kIdcWaitText = 1000;

}  // namespace pinset
