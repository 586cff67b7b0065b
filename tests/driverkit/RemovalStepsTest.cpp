// The removal's single operations on the simulated machine: folder trees, USB devices by hardware
// id, device keys, a printer with its settings key, the OEM INF scan, the restart.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driverkit/DeviceKeys.h"
#include "driverkit/FolderTree.h"
#include "driverkit/OemInfScan.h"
#include "driverkit/PrinterRemoval.h"
#include "driverkit/RestartComputer.h"
#include "driverkit/UsbDevices.h"
#include "platform/os/SetupApi.h"
#include "platform/sim/SimCalls.h"
#include "tests/fixtures/DriverScene.h"
#include "tests/platform/SimFixture.h"

namespace {

using namespace driverkit;
using namespace driverscene;
using RemovalStepsTest = SimFixture;

TEST_F(RemovalStepsTest, FolderTreeGoesWithReadOnlyFilesAndEmptySubfolders) {
  const std::string root = Drivers("quillon_p_861c2");
  // The tree holds a read-only file two folders deep and an empty subfolder. A file in a sibling
  // folder must survive.
  sim::PutTextFile(root + "\\P8E.GPD", "x");
  sim::PutTextFile(root + "\\old\\deeper\\UIP8.dll", "x");
  sim::SetReadOnly(root + "\\old\\deeper\\UIP8.dll", true);
  sim::PutFolder(root + "\\empty");
  sim::PutTextFile(Drivers("3\\P8E.GPD"), "kept");
  DeleteFolderTree(root.c_str());
  // Invalid attributes on the root mean the whole tree, the root included, is gone.
  EXPECT_EQ(os::GetFileAttributesA(root.c_str()), os::kInvalidFileAttributes);
  EXPECT_TRUE(sim::FileBytes(Drivers("3\\P8E.GPD")));
  const std::vector<std::string> calls = sim::SystemCalls();
  // The root's attributes are set first, then it is searched, and the root itself is removed last.
  EXPECT_EQ(calls.front(), "SetFileAttributesA(" + root + ", 128)");
  EXPECT_EQ(calls[1], "FindFirstFileA(" + root + "\\*.*)");
  EXPECT_EQ(calls.back(), "RemoveDirectoryA(" + root + ")");
}

TEST_F(RemovalStepsTest, MissingFolderIsPassedOver) {
  DeleteFolderTree(Drivers("quillon_p_861c2").c_str());
  // Each of the three calls fails, and nothing more is tried.
  EXPECT_EQ(sim::SystemCalls().size(), 3u);  // attributes, search, removal: each failed quietly
}

TEST_F(RemovalStepsTest, UsbDevicesAreRemovedByTheFirst21CharactersOfTheirHardwareId) {
  struct Device {
    const char* instance;
    std::vector<std::string> hardwareIds;
    bool removed;
  };
  // The given id is 21 characters long. Matching is on the id's first 21 characters, in any case.
  // An id of exactly 21 characters matches, and a revision suffix after them is ignored. A
  // different product id or a shorter id is kept. The last id is 121 characters long, more than
  // the 100 the property read is given in the removal's calls, and that device is kept.
  const std::vector<Device> devices = {
      {"USB\\Vid_2f1a&Pid_001F\\1", {"USB\\Vid_2f1a&Pid_001F&Rev_0100"}, true},
      {"USB\\Vid_2f1a&Pid_001F\\2", {"usb\\vid_2f1a&pid_001f&rev_0100"}, true},
      {"USB\\Vid_2f1a&Pid_001F\\3", {"USB\\Vid_2f1a&Pid_001F"}, true},
      {"USB\\Vid_2f1a&Pid_0020\\4", {"USB\\Vid_2f1a&Pid_0020&Rev_0100"}, false},
      {"USB\\Vid_2f1a\\5", {"USB\\Vid_2f1a"}, false},
      {"USB\\Vid_2f1a&Pid_001F\\6", {std::string("USB\\Vid_2f1a&Pid_001F&Rev_0100&") + std::string(90, 'x')}, false},
  };
  for (const Device& d : devices) sim::AddPnpDevice(d.instance, d.hardwareIds);
  EXPECT_TRUE(RemoveUsbDevices("USB\\Vid_2f1a&Pid_001F"));
  const std::vector<std::string> left = sim::PnpDevices("USB");
  for (const Device& d : devices) {
    SCOPED_TRACE(d.instance);
    EXPECT_EQ(std::count(left.begin(), left.end(), d.instance) == 0, d.removed);
  }
  // However many devices were removed, the info list is destroyed last.
  EXPECT_EQ(sim::SystemCalls().back(), "SetupDiDestroyDeviceInfoList()");
}

TEST_F(RemovalStepsTest, UsbRemovalStopsAtAFailingRemovalAndEndsOnAFailingEnumeration) {
  sim::AddPnpDevice("USB\\Vid_2f1a&Pid_001F\\1", {"USB\\Vid_2f1a&Pid_001F&Rev_0100"});
  // A failing removal ends the routine with false, but the info list is still destroyed.
  sim::FailSystemCall("SetupDiRemoveDevice", os::kErrorAccessDenied);
  EXPECT_FALSE(RemoveUsbDevices("USB\\Vid_2f1a&Pid_001F"));
  EXPECT_EQ(sim::SystemCalls().back(), "SetupDiDestroyDeviceInfoList()");
  sim::ClearSystemCallFailures();
  // A failing first enumeration is taken as the end of the list, so the call reports success.
  sim::FailSystemCall("SetupDiEnumDeviceInfo", os::kErrorInvalidHandle);
  EXPECT_TRUE(RemoveUsbDevices("USB\\Vid_2f1a&Pid_001F"));
  // The class-list failure comes before any enumeration, so this one returns false.
  sim::FailSystemCall("SetupDiGetClassDevsA", os::kErrorAccessDenied);
  EXPECT_FALSE(RemoveUsbDevices("USB\\Vid_2f1a&Pid_001F"));
}

TEST_F(RemovalStepsTest, DeviceKeysAreGrantedThenDeletedUsbFirst) {
  InstallDriver();
  sim::SetComputerName("FRONTDESK");
  sim::ClearSystemCalls();
  // The computer name read first builds the machine prefix for both connects. USBPRINT is handled
  // before LPTENUM, and each key is granted and then deleted.
  ClearDeviceKeys();
  const std::string enumKey = "HKLM\\SYSTEM\\CURRENTCONTROLSET\\ENUM\\";
  EXPECT_EQ(sim::SystemCalls(), (std::vector<std::string>{
                                    "GetComputerNameA(256)",
                                    "RegConnectRegistryA(\\\\FRONTDESK, HKLM)",
                                    "GetSecurityInfo(" + enumKey + "USBPRINT\\QUILLON_P-8, 4, 4)",
                                    "SetEntriesInAclA(1, Everyone:1:983103:2)",
                                    "SetSecurityInfo(" + enumKey + "USBPRINT\\QUILLON_P-8, 4, 4)",
                                    std::string("SHDeleteKeyA(HKLM, ") + kUsbprintKey + ")",
                                    "RegConnectRegistryA(\\\\FRONTDESK, HKLM)",
                                    "GetSecurityInfo(" + enumKey + "LPTENUM\\QUILLON_P-8, 4, 4)",
                                    "SetEntriesInAclA(1, Everyone:1:983103:2)",
                                    "SetSecurityInfo(" + enumKey + "LPTENUM\\QUILLON_P-8, 4, 4)",
                                    std::string("SHDeleteKeyA(HKLM, ") + kLptenumKey + ")",
                                }));
  EXPECT_FALSE(sim::RegistryKeyExists(kUsbprintKey));
  EXPECT_FALSE(sim::RegistryKeyExists(kLptenumKey));
}

TEST_F(RemovalStepsTest, KeyIsDeletedEvenWhenTheGrantFails) {
  sim::PutRegistryString(kUsbprintKey, "x", "y");  // not protected
  // The failed grant does not stop the deletion; the key is unprotected, so deleting it works.
  sim::FailSystemCall("SetSecurityInfo", os::kErrorAccessDenied);
  ClearDeviceKeys();
  EXPECT_FALSE(sim::RegistryKeyExists(kUsbprintKey));
}

TEST_F(RemovalStepsTest, PrinterGoesWithItsSettingsKey) {
  InstallDriver();
  AddDriverPrinter("Quillon P-8 Front Desk", "LPT1:");
  AddDriverPrinter("Quillon P-8", "COM2:");
  sim::ClearSystemCalls();
  // Only the named printer and its settings key go. The other printer and its key stay.
  DeletePrinterAndSettings("Quillon P-8 Front Desk");
  EXPECT_EQ(sim::SystemCalls(), (std::vector<std::string>{
                                    "OpenPrinterA(Quillon P-8 Front Desk, raw, 983052)",
                                    "DeletePrinter(Quillon P-8 Front Desk)",
                                    "ClosePrinter(Quillon P-8 Front Desk)",
                                    "SHDeleteKeyA(HKLM, SOFTWARE\\QUILLON_POS_PRINTER\\Quillon_P-8_Front_Desk)",
                                }));
  EXPECT_EQ(sim::SpoolerPrinters(), std::vector<std::string>{"Quillon P-8"});
  EXPECT_FALSE(sim::RegistryKeyExists("SOFTWARE\\QUILLON_POS_PRINTER\\Quillon_P-8_Front_Desk"));
  EXPECT_TRUE(sim::RegistryKeyExists("SOFTWARE\\QUILLON_POS_PRINTER\\Quillon_P-8"));
}

TEST_F(RemovalStepsTest, MissingPrinterStillLosesItsSettingsKey) {
  sim::PutRegistryString("SOFTWARE\\QUILLON_POS_PRINTER\\Gone", "PORTNAME", "COM1");
  // OpenPrinterA fails for the missing printer, so the delete and close calls are skipped, yet the
  // settings key is still deleted.
  DeletePrinterAndSettings("Gone");
  EXPECT_EQ(sim::SystemCalls(), (std::vector<std::string>{"OpenPrinterA(Gone, raw, 983052)",
                                                          "SHDeleteKeyA(HKLM, SOFTWARE\\QUILLON_POS_PRINTER\\Gone)"}));
  EXPECT_FALSE(sim::RegistryKeyExists("SOFTWARE\\QUILLON_POS_PRINTER\\Gone"));
}

TEST_F(RemovalStepsTest, OemInfScanDeletesOnlyTheDriversInfs) {
  // Only oem7.inf has both the driver's section and its model. oem8.inf has the section with
  // another model, and oem9.inf has the model under another section. ntprint.inf has the driver's
  // text but is not an OEM file, and all of these must stay.
  sim::PutTextFile(Windows("inf\\oem7.inf"), kDriverInf);
  sim::PutTextFile(Windows("inf\\oem7.PNF"), "p");
  sim::PutTextFile(Windows("inf\\oem8.inf"), "[Quillon]\n\"Quillon P-9\" = P9E.GPD\n");
  sim::PutTextFile(Windows("inf\\oem8.PNF"), "p");
  sim::PutTextFile(Windows("inf\\oem9.inf"), "[Other]\n\"Quillon P-8\" = P8E.GPD\n");
  sim::PutTextFile(Windows("inf\\ntprint.inf"), kDriverInf);
  DeleteDriverOemInfs();
  EXPECT_FALSE(sim::FileBytes(Windows("inf\\oem7.inf")));
  EXPECT_FALSE(sim::FileBytes(Windows("inf\\oem7.PNF")));
  for (const char* kept : {"inf\\oem8.inf", "inf\\oem8.PNF", "inf\\oem9.inf", "inf\\ntprint.inf"}) {
    EXPECT_TRUE(sim::FileBytes(Windows(kept))) << kept;
  }
  const std::vector<std::string> calls = sim::SystemCalls();
  EXPECT_EQ(calls[1], "SetupGetInfFileListA(null, 2, 0)");
  // The first call passes zero to get the size. The second passes the length of the name list,
  // which the test counts from the string.
  EXPECT_EQ(calls[2], "SetupGetInfFileListA(null, 2, " + std::to_string(std::string("NTPRINT.INF|OEM7.INF|OEM8.INF|OEM9.INF||").size()) + ")");
  // The first name in the list is not opened; only OEM names are searched.
  EXPECT_EQ(calls[3], "SetupOpenInfFileA(OEM7.INF, null, 3)");
  EXPECT_EQ(calls[4], "SetupFindFirstLineA(Quillon, Quillon P-8)");
  EXPECT_EQ(calls[5], "SetupCloseInfFile()");
  // The delete calls use the upper-case names from the list.
  EXPECT_EQ(calls[6], "DeleteFileA(C:\\WINDOWS\\inf\\OEM7.INF)");
  EXPECT_EQ(calls[7], "DeleteFileA(C:\\WINDOWS\\inf\\OEM7.PNF)");
}

TEST_F(RemovalStepsTest, RestartNeedsTheShutdownPrivilege) {
  // The shutdown privilege is enabled on the process token, and the token is closed before the
  // restart is requested.
  EXPECT_TRUE(RestartComputer());
  EXPECT_EQ(sim::SystemCalls(), (std::vector<std::string>{
                                    "OpenProcessToken(40)",
                                    "LookupPrivilegeValueA(null, SeShutdownPrivilege)",
                                    "AdjustTokenPrivileges(19, 2)",
                                    "CloseHandle(token)",
                                    "ExitWindowsEx(6, 0)",
                                }));
  EXPECT_EQ(sim::RestartRequests(), std::vector<uint32_t>{6});

  // Each part starts from ResetAll, so restarts and failures from the earlier part do not carry
  // over.
  sim::ResetAll();
  sim::SetShutdownPrivilegeHeld(false);
  // Without the privilege, the call returns false and never asks for a restart.
  EXPECT_FALSE(RestartComputer());
  EXPECT_TRUE(sim::RestartRequests().empty());
  for (const std::string& call : sim::SystemCalls()) EXPECT_EQ(call.find("ExitWindowsEx"), std::string::npos);

  sim::ResetAll();
  sim::FailSystemCall("OpenProcessToken", os::kErrorAccessDenied);
  EXPECT_FALSE(RestartComputer());
  // A failure to open the token ends the call after that one call.
  EXPECT_EQ(sim::SystemCalls().size(), 1u);
}

}  // namespace
