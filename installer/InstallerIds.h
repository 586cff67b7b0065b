// The resource numbers of the installer's windows.
#pragma once

namespace installer {

constexpr int kIddProgress = 102;
constexpr int kIddSelectPort = 129;
constexpr int kIconProgram = 128;
constexpr int kBitmapPicture = 130;

// The progress window.
constexpr int kIdcProgress = 1000;
constexpr int kIdcVersion = 1001;
constexpr int kIdcPicture = 1002;
constexpr int kIdcStatus = 1003;

// "Select Port Type": the radio group in the order of the port codes.
constexpr int kIdcUsb = 1001;
constexpr int kIdcCom1 = 1006;
constexpr int kIdcLpt1 = 1007;
constexpr int kIdcCom2 = 1008;
constexpr int kIdcCom3 = 1009;
constexpr int kIdcLpt2 = 1010;
constexpr int kIdcCom4 = 1011;
constexpr int kPortRadios[7] = {kIdcCom1, kIdcCom2, kIdcCom3, kIdcCom4, kIdcLpt1, kIdcLpt2, kIdcUsb};

constexpr int kInstallTimer = 1;

}  // namespace installer
