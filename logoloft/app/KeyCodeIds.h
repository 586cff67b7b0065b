// The resource numbers of Logoloft's key-code and two-colour dialogs and of their controls.
#pragma once

namespace logoloft {

constexpr int kIddKeyCodeList = 132;
constexpr int kIddKeyCodeDownload = 133;
constexpr int kIddKeyCodeEntry = 138;
constexpr int kIddFlashLogoList = 139;
constexpr int kIddFlashLogoDownload = 140;

// Key-code list and flash logo list; "Close" is button 1.
constexpr int kIdcNvList = 1043;
constexpr int kIdcGetAddressList = 1044;
constexpr int kIdcNvRemove = 1045;
constexpr int kIdcNvRemoveAll = 1046;
constexpr int kIdcNvPrint = 1047;
constexpr int kIdcNvPrintAll = 1048;
constexpr int kIdcCustomPrint = 1051;
constexpr int kIdcCustomKeyCode = 1052;
constexpr int kIdcFlashNoHeader = 1023;
constexpr int kIdcFlashAddHeader = 1024;

// Key-code download and two-colour download; "Exit" is button 1.
constexpr int kIdcUsedAddresses = 1073;
constexpr int kIdcGetAddress = 1074;
constexpr int kIdcUserDefinedDownload = 1075;
constexpr int kIdcAutoDownload = 1076;  // "Download Start" of the two-colour download
constexpr int kIdcNvSaveFile = 1077;
constexpr int kIdcFreeMemory = 1079;
constexpr int kIdcDeleteAddress = 1080;
constexpr int kIdcNvProgressText = 1081;
constexpr int kIdcNvProgress = 1021;

// Key-code entry.
constexpr int kIdcKeyCodeEdit = 1078;

}  // namespace logoloft
