// Reading the permission text and the key path of the registry permission routine.
#include "driverkit/PermissionText.h"

#include <cctype>

#include "platform/common/AsciiCase.h"
#include "platform/os/ErrorCodes.h"
#include "platform/os/RegistryAdmin.h"
#include "platform/os/Security.h"

namespace driverkit {
namespace {

// Key path texts of this length or longer are refused.
constexpr size_t kWorkBufferSize = 512;

// The letter is matched without regard to case. An unknown letter gives kNotUsedAccess and clears
// `known`.
uint32_t ModeFor(char letter, bool& known) {
  known = true;
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'D': return os::kDenyAccess;
    case 'G': return os::kGrantAccess;
    case 'R': return os::kRevokeAccess;
    case 'S': return os::kSetAccess;
    default: known = false; return os::kNotUsedAccess;
  }
}

// Only these four roots are accepted, each by its short or its long name, in any case.
bool RootFor(const std::string& name, os::RegKey& root) {
  struct Root {
    const char* shortName;
    const char* longName;
    os::RegKey key;
  };
  // "hklm", "HKLM" and "HKEY_LOCAL_MACHINE" all give the local machine root.
  static const Root kRoots[] = {{"HKLM", "HKEY_LOCAL_MACHINE", os::kHkeyLocalMachine},
                                {"HKU", "HKEY_USERS", os::kHkeyUsers},
                                {"HKCR", "HKEY_CLASSES_ROOT", os::kHkeyClassesRoot},
                                {"HKCU", "HKEY_CURRENT_USER", os::kHkeyCurrentUser}};
  for (const Root& candidate : kRoots) {
    if (common::EqualsNoCase(name, candidate.shortName) || common::EqualsNoCase(name, candidate.longName)) {
      root = candidate.key;
      return true;
    }
  }
  return false;
}

}  // namespace

// The text is read in pairs. An odd length gives mask 0 with an error. An unknown pair sets the
// error, but the other pairs are still OR-ed in. "RdWr" gives 0x20019 | 0x20026 = 0x2003F, and
// "FcXx" gives 0xF003F with an error status.
uint32_t TranslateRights(const std::string& text, uint32_t& status) {
  status = 0;
  if (text.size() % 2 != 0) {
    status = os::kErrorInvalidParameter;
    return 0;
  }
  uint32_t mask = 0;
  for (size_t i = 0; i < text.size(); i += 2) {
    const std::string pair = text.substr(i, 2);
    if (common::EqualsNoCase(pair, "Fc")) {
      mask |= 0xF003Fu;
    } else if (common::EqualsNoCase(pair, "Rd")) {
      mask |= 0x20019u;
    } else if (common::EqualsNoCase(pair, "Wr")) {
      mask |= 0x20026u;
    } else {
      status = os::kErrorInvalidParameter;
    }
  }
  return mask;
}

// The mode comes from the text before the first colon, and the trustee sits between the colons.
// "/PG:Everyone:Fc" gives grant mode, trustee "Everyone" and rights 0xF003F. When the first
// field's second character is not P, the mode keeps its value-initialised default.
uint32_t ParsePermission(const std::string& text, Permission& permission) {
  permission = Permission{};
  const size_t firstColon = text.find(':');
  const std::string field1 = text.substr(0, firstColon);
  // The third character picks the mode. "/P" with no mode letter gives kNotUsedAccess, and is
  // rejected.
  if (field1.size() >= 2 && std::toupper(static_cast<unsigned char>(field1[1])) == 'P') {
    bool known = false;
    permission.mode = field1.size() >= 3 ? ModeFor(field1[2], known) : os::kNotUsedAccess;
    if (!known) return os::kErrorInvalidParameter;
  }
  if (firstColon == std::string::npos) return os::kErrorInvalidParameter;
  const size_t secondColon = text.find(':', firstColon + 1);
  // Without a second colon the trustee runs to the end of the text.
  permission.trustee = text.substr(firstColon + 1, secondColon == std::string::npos
                                                       ? std::string::npos
                                                       : secondColon - firstColon - 1);
  if (permission.trustee.empty()) return os::kErrorInvalidParameter;
  const bool needsRights = permission.mode == os::kDenyAccess || permission.mode == os::kGrantAccess ||
                           permission.mode == os::kSetAccess;
  // Revoke and unknown modes need no rights. They succeed with the rights left at their default.
  if (!needsRights) return 0;
  // The rights text after the second colon must be non-empty.
  if (secondColon == std::string::npos || secondColon + 1 == text.size()) return os::kErrorInvalidParameter;
  uint32_t translation = 0;  // the routine does not act on a malformed rights text's status
  permission.rights = TranslateRights(text.substr(secondColon + 1), translation);
  return 0;
}

// "\\\\PC1\\HKLM\\A\\B" gives machine "\\\\PC1", root HKLM and subKey "A\\B". "HKCU\\Software" has
// no machine. A bare "HKLM" leaves subKey empty.
uint32_t ParseKeyPath(const std::string& text, KeyPath& path) {
  path = KeyPath{};
  if (text.size() >= kWorkBufferSize) return os::kErrorInvalidParameter;
  size_t at = 0;
  // The machine name runs up to the next backslash. With no backslash, the whole rest becomes the
  // machine, the root name is empty and the path is rejected.
  if (text.compare(0, 2, "\\\\") == 0) {
    const size_t end = text.find('\\', 2);
    path.machine = "\\\\" + text.substr(2, end == std::string::npos ? std::string::npos : end - 2);
    at = end == std::string::npos ? text.size() : end + 1;
  }
  const size_t rootEnd = text.find('\\', at);
  const std::string rootName = text.substr(at, rootEnd == std::string::npos ? std::string::npos : rootEnd - at);
  if (!RootFor(rootName, path.root)) return os::kErrorInvalidParameter;
  // A remote machine path accepts only HKLM and HKU as its root.
  if (!path.machine.empty() && (path.root == os::kHkeyCurrentUser || path.root == os::kHkeyClassesRoot)) {
    return os::kErrorInvalidParameter;
  }
  if (rootEnd != std::string::npos) path.subKey = text.substr(rootEnd + 1);
  return 0;
}

}  // namespace driverkit
