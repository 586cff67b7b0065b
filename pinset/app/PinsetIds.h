// The resource numbers of Pinset's dialogs, controls and commands.
#pragma once

namespace pinset {

// Dialogs.
constexpr int kIddAbout = 100;
constexpr int kIddMain = 102;

// The About item of the system menu, and the string resource holding its text.
constexpr int kIdmAbout = 16;
constexpr int kIdsAbout = 101;

// Main window: the interface radios, in LinkKind order.
constexpr int kIdcSerial = 1018;
constexpr int kIdcParallel = 1019;
constexpr int kIdcUsb = 1020;
constexpr int kIdcEthernet = 1021;

// Main window: the communication settings.
constexpr int kIdcPortList = 1022;
constexpr int kIdcBaudList = 1024;
constexpr int kIdcDataBitsList = 1025;
constexpr int kIdcParityList = 1026;
constexpr int kIdcStopBitsList = 1027;
constexpr int kIdcIpAddress = 1028;
constexpr int kIdcTcpPort = 1029;
constexpr int kIdcFlowList = 1031;

// Main window: the buttons; "Exit" is the Cancel button.
constexpr int kIdcCheckCommunication = 1001;
constexpr int kIdcSelfTest = 1023;
constexpr int kIdcRunManager = 1030;
constexpr int kIdcCommandTestEditor = 1033;

// About box.
constexpr int kIdcAboutProduct = 1200;
constexpr int kIdcAboutVersion = 1201;

}  // namespace pinset
