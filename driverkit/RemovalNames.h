// The fixed names the driver's removal works with.
#pragma once

namespace driverkit {

constexpr char kDriverName[] = "Quillon P-8";
constexpr char kModelToken[] = "P-8";
constexpr char kLanguageLetter[] = "E";
constexpr char kUsbHardwareIdPrefix[] = "USB\\Vid_2f1a&Pid_001F";  // 21 characters
constexpr char kLeftoverFolder[] = "quillon_p_861c2";
constexpr char kPrinterSettingsKeyPrefix[] = "SOFTWARE\\QUILLON_POS_PRINTER\\";
constexpr char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillon_P-8";
constexpr char kInfSection[] = "Quillon";
constexpr char kInfKey[] = "Quillon P-8";
constexpr char kUsbprintDeviceKey[] = "SYSTEM\\CurrentControlSet\\Enum\\USBPRINT\\Quillon_P-8";
constexpr char kLptenumDeviceKey[] = "SYSTEM\\CurrentControlSet\\Enum\\LPTENUM\\Quillon_P-8";
constexpr char kEnvironment[] = "Windows NT x86";

}  // namespace driverkit
