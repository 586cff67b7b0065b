// The registry permission routine: its two texts, the calls it makes, and a protected device key
// that cannot be deleted until Everyone is granted full control on it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driverkit/PermissionText.h"
#include "driverkit/RegistryPermission.h"
#include "platform/os/RegistryAdmin.h"
#include "platform/os/Security.h"
#include "platform/sim/SimCalls.h"
#include "platform/sim/SimRegistry.h"
#include "platform/sim/SimSecurity.h"
#include "tests/platform/SimFixture.h"

namespace {

using namespace driverkit;

// kKey is relative to HKLM. kPath adds a machine and a root name, and parsing splits it back into
// those parts.
constexpr char kKey[] = "SYSTEM\\CurrentControlSet\\Enum\\USBPRINT\\Quillon_P-8";
constexpr char kPath[] = "\\\\PC1\\HKLM\\SYSTEM\\CurrentControlSet\\Enum\\USBPRINT\\Quillon_P-8";

TEST(PermissionTextTest, PermissionTexts) {
  struct Case {
    const char* text;
    uint32_t status;
    uint32_t mode;
    const char* trustee;
    uint32_t rights;
  };
  // The form is /P, a mode letter (G grant, D deny, S set, R revoke), the trustee, then two-letter
  // rights pairs. The pairs match in any case and are OR-ed together. An odd length gives no
  // rights, and an unknown pair is skipped. Without the leading P, the mode is left as not used
  // and the parse still succeeds. An unknown mode letter, or a missing trustee or rights, gives
  // 87; revoking needs no rights.
  const Case cases[] = {
      {"/PG:Everyone:Fc", 0, os::kGrantAccess, "Everyone", 0xF003F},
      {"/pg:Everyone:fC", 0, os::kGrantAccess, "Everyone", 0xF003F},
      {"/PG:Everyone:FcRd", 0, os::kGrantAccess, "Everyone", 0xF003F | 0x20019},
      {"/PD:Users:Wr", 0, os::kDenyAccess, "Users", 0x20026},
      {"/PS:Users:rdwr", 0, os::kSetAccess, "Users", 0x20019 | 0x20026},
      {"/PR:Everyone", 0, os::kRevokeAccess, "Everyone", 0},
      {"/PG:Everyone:FcX", 0, os::kGrantAccess, "Everyone", 0},     // odd length: no rights
      {"/PG:Everyone:XxRd", 0, os::kGrantAccess, "Everyone", 0x20019},  // unknown pair skipped
      {"/XG:Everyone:Fc", 0, os::kNotUsedAccess, "Everyone", 0},    // no P: mode not used
      {"/PX:Everyone:Fc", 87, 0, "", 0},
      {"/PG", 87, os::kGrantAccess, "", 0},
      {"/PG::Fc", 87, os::kGrantAccess, "", 0},
      {"/PG:Everyone", 87, os::kGrantAccess, "Everyone", 0},
      {"/PG:Everyone:", 87, os::kGrantAccess, "Everyone", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Permission permission;
    EXPECT_EQ(ParsePermission(c.text, permission), c.status);
    // A failed parse's fields are never checked, so they carry no promised value.
    if (c.status != 0) continue;
    EXPECT_EQ(permission.mode, c.mode);
    EXPECT_EQ(permission.trustee, c.trustee);
    EXPECT_EQ(permission.rights, c.rights);
  }
  // The status is an out-parameter. Empty rights give 0 and leave it at 0. An odd length gives 0
  // with 87. An unknown pair sets 87, while the known pair after it is still translated.
  uint32_t status = 0;
  EXPECT_EQ(TranslateRights("", status), 0u);
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(TranslateRights("Fcx", status), 0u);
  EXPECT_EQ(status, 87u);
  EXPECT_EQ(TranslateRights("QqFc", status), 0xF003Fu);
  EXPECT_EQ(status, 87u);
}

TEST(PermissionTextTest, KeyPaths) {
  struct Case {
    std::string text;
    uint32_t status;
    const char* machine;
    os::RegKey root;
    const char* subKey;
  };
  // The machine prefix is optional, and roots may be long or short names in any case. A root alone
  // gives an empty subkey. With a machine, only HKLM and HKU are accepted, so HKCU and HKCR give
  // 87. An unknown root, or a path over the buffer, also gives 87.
  const Case cases[] = {
      {kPath, 0, "\\\\PC1", os::kHkeyLocalMachine, kKey},
      {"HKEY_LOCAL_MACHINE\\SOFTWARE", 0, "", os::kHkeyLocalMachine, "SOFTWARE"},
      {"hku\\.DEFAULT", 0, "", os::kHkeyUsers, ".DEFAULT"},
      {"HKCU", 0, "", os::kHkeyCurrentUser, ""},
      {"HKEY_CLASSES_ROOT\\.prn", 0, "", os::kHkeyClassesRoot, ".prn"},
      {"\\\\PC1\\HKU\\S-1-5-18", 0, "\\\\PC1", os::kHkeyUsers, "S-1-5-18"},
      {"\\\\PC1\\HKCU\\Software", 87, "", 0, ""},
      {"\\\\PC1\\HKCR\\.prn", 87, "", 0, ""},
      {"HKXX\\Software", 87, "", 0, ""},
      {"HKLM\\" + std::string(600, 'k'), 87, "", 0, ""},  // longer than the 512-character buffer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    KeyPath path;
    EXPECT_EQ(ParseKeyPath(c.text, path), c.status);
    if (c.status != 0) continue;
    EXPECT_EQ(path.machine, c.machine);
    EXPECT_EQ(path.root, c.root);
    EXPECT_EQ(path.subKey, c.subKey);
  }
}

class GrantKeyPermissionTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    // A subkey with a value is put under the device key, and the device key is then made to refuse
    // access. Deleting it fails until someone is granted rights.
    sim::PutRegistryString(std::string(kKey) + "\\6&2c3d4e&0&USB001", "HardwareID", "USBPRINT\\QuillonP-8A1B2");
    sim::DenyKeyAccess(kKey);
  }
};

TEST_F(GrantKeyPermissionTest, ProtectedKeyIsDeletedOnlyAfterEveryoneIsGranted) {
  EXPECT_EQ(os::SHDeleteKeyA(os::kHkeyLocalMachine, kKey), os::kErrorAccessDenied);
  EXPECT_TRUE(sim::RegistryKeyExists(kKey));
  // The log is cleared so that it holds only the grant's four calls. The key path appears
  // upper-cased in those calls.
  sim::ClearSystemCalls();

  EXPECT_EQ(GrantKeyPermission(kPath, "/PG:Everyone:Fc"), 0u);
  const std::string key = "HKLM\\SYSTEM\\CURRENTCONTROLSET\\ENUM\\USBPRINT\\QUILLON_P-8";
  EXPECT_EQ(sim::SystemCalls(), (std::vector<std::string>{
                                    "RegConnectRegistryA(\\\\PC1, HKLM)",
                                    "GetSecurityInfo(" + key + ", 4, 4)",
                                    "SetEntriesInAclA(1, Everyone:1:983103:2)",
                                    "SetSecurityInfo(" + key + ", 4, 4)",
                                }));
  const std::vector<sim::KeyAccessEntry> list = sim::KeyAccessList(kKey).value();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].trustee, "Everyone");
  // The grant is OR-ed into Everyone's existing read entry instead of adding a third entry, and
  // the entry is inherited by subkeys.
  EXPECT_EQ(list[0].mask, 0xF003Fu | 0x20019u);  // merged into Everyone's read entry
  EXPECT_EQ(list[0].inheritance, os::kContainerInheritAce);
  EXPECT_EQ(sim::SecurityAllocationCount(), 0);  // list and descriptor freed
  EXPECT_EQ(sim::OpenRegistryKeyCount(), 0);     // key and connection closed

  EXPECT_EQ(os::SHDeleteKeyA(os::kHkeyLocalMachine, kKey), os::kErrorSuccess);
  EXPECT_FALSE(sim::RegistryKeyExists(kKey));
}

TEST_F(GrantKeyPermissionTest, DenyingAndRevokingChangeWhatTheKeyAllows) {
  // Revoking Everyone after the grant takes the grant back. Administrators then have read alone,
  // which is not enough to delete.
  EXPECT_EQ(GrantKeyPermission(kPath, "/PG:Everyone:Fc"), 0u);
  EXPECT_EQ(GrantKeyPermission(kPath, "/PR:Everyone"), 0u);
  EXPECT_EQ(GrantKeyPermission(kPath, "/PG:Administrators:Rd"), 0u);
  EXPECT_EQ(os::SHDeleteKeyA(os::kHkeyLocalMachine, kKey), os::kErrorAccessDenied);
  EXPECT_EQ(GrantKeyPermission(kPath, "/PS:Administrators:Fc"), 0u);
  // The deny entry for write is what makes the open for write below fail.
  EXPECT_EQ(GrantKeyPermission(kPath, "/PD:Everyone:Wr"), 0u);
  os::RegKey opened = 0;
  EXPECT_EQ(os::RegOpenKeyExA(os::kHkeyLocalMachine, kKey, os::kKeyWrite, opened), os::kErrorAccessDenied);
  EXPECT_EQ(GrantKeyPermission(kPath, "/PR:Everyone"), 0u);  // revoking leaves the denial
  EXPECT_EQ(os::RegOpenKeyExA(os::kHkeyLocalMachine, kKey, os::kKeyWrite, opened), os::kErrorAccessDenied);
}

TEST_F(GrantKeyPermissionTest, FailuresComeBackAsTheFirstFailingCallsCode) {
  struct Case {
    const char* path;
    const char* permission;
    const char* failingCall;  // injected with error 5, or null
    uint32_t status;
    size_t calls;  // calls made before the routine gave up
  };
  // A parse failure returns 87 before any call. An unknown machine fails at the connect with 53. A
  // missing key returns file-not-found without a logged call. An unknown trustee fails at
  // SetEntriesInAclA with 1332. An injected failure returns 5, and the number of calls is the
  // failing call's position in the sequence.
  const Case cases[] = {
      {kPath, "/PX:Everyone:Fc", nullptr, 87, 0},
      {"\\\\PC1\\HKCU\\Software", "/PG:Everyone:Fc", nullptr, 87, 0},
      {"\\\\OTHER\\HKLM\\SOFTWARE", "/PG:Everyone:Fc", nullptr, 53, 1},
      {"HKLM\\SYSTEM\\Missing", "/PG:Everyone:Fc", nullptr, os::kErrorFileNotFound, 0},
      {kPath, "/PG:Nobody:Fc", nullptr, 1332, 3},
      {kPath, "/PG:Everyone:Fc", "RegConnectRegistryA", 5, 1},
      {kPath, "/PG:Everyone:Fc", "GetSecurityInfo", 5, 2},
      {kPath, "/PG:Everyone:Fc", "SetEntriesInAclA", 5, 3},
      {kPath, "/PG:Everyone:Fc", "SetSecurityInfo", 5, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.permission + " " + (c.failingCall ? c.failingCall : ""));
    // Both the log and the injected failures are cleared, so each failure applies to its own case
    // only.
    sim::ClearSystemCalls();
    sim::ClearSystemCallFailures();
    if (c.failingCall) sim::FailSystemCall(c.failingCall, os::kErrorAccessDenied);
    EXPECT_EQ(GrantKeyPermission(c.path, c.permission), c.status);
    EXPECT_EQ(sim::SystemCalls().size(), c.calls);
    // However the routine gives up, it must free every allocation and close every handle, and it
    // must leave the key's protection in place.
    EXPECT_EQ(sim::SecurityAllocationCount(), 0);
    EXPECT_EQ(sim::OpenRegistryKeyCount(), 0);
    EXPECT_EQ(os::SHDeleteKeyA(os::kHkeyLocalMachine, kKey), os::kErrorAccessDenied);  // still protected
  }
}

// The key's list can be written only through a handle opened with the right to change it: a
// handle with read control and enumerate alone is refused, as on Windows.
TEST_F(GrantKeyPermissionTest, ListIsWrittenOnlyThroughAHandleThatMayChangeIt) {
  os::RegKey readOnly = 0;
  ASSERT_EQ(os::RegOpenKeyExA(os::kHkeyLocalMachine, kKey, 0x20008u, readOnly), os::kErrorSuccess);
  os::AclHandle dacl = 0;
  os::SecurityDescriptorHandle descriptor = 0;
  // Reading the list through the read-only handle succeeds; only the write is refused.
  ASSERT_EQ(os::GetSecurityInfo(readOnly, os::kSeRegistryKey, os::kDaclSecurityInformation, dacl, descriptor), 0u);
  EXPECT_EQ(os::SetSecurityInfo(readOnly, os::kSeRegistryKey, os::kDaclSecurityInformation, dacl),
            os::kErrorAccessDenied);
  // Freeing the descriptor alone brings the count back to zero, so the list returned with it needs
  // no free of its own.
  os::LocalFree(descriptor);
  EXPECT_EQ(sim::SecurityAllocationCount(), 0);
  os::RegCloseKey(readOnly);
}

}  // namespace
