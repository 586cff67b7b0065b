// Access lists of simulated registry keys and the access checks made with them.
#include "platform/sim/services/KeySecurity.h"

#include <algorithm>

#include "platform/common/AsciiCase.h"
#include "platform/os/RegistryAdmin.h"
#include "platform/os/Security.h"

namespace sim {
namespace {

// Asking for the maximum allowed is taken out of the rights that must be granted, so it never
// causes a refusal.
constexpr uint32_t kMaximumAllowed = 0x02000000u;
// Rights the owner of a key has whatever its list says.
constexpr uint32_t kOwnerRights = os::kReadControl | os::kWriteDac;

// Only entries for these trustees count toward the caller; all others are ignored.
bool ActsFor(const std::string& trustee) {
  return common::EqualsNoCase(trustee, "Everyone") || common::EqualsNoCase(trustee, "Administrators");
}

}  // namespace

// A key with its own list replaces the inherited one; a key without one keeps only the
// container-inherit entries from above. The walk stops at the first missing part and returns what
// it has gathered so far; nullopt means no key on the path has a list. Example: if the root grants
// Everyone with container inherit and Users without it, a child without its own list keeps only
// the Everyone entry.
std::optional<std::vector<KeyAccessEntry>> EffectiveAcl(KeyNode& root, const std::vector<std::string>& path) {
  std::optional<std::vector<KeyAccessEntry>> acl = root.dacl;
  KeyNode* node = &root;
  for (const std::string& part : path) {
    auto child = node->children.find(part);
    if (child == node->children.end()) return acl;
    node = child->second.get();
    if (node->dacl) {
      acl = node->dacl;
    } else if (acl) {
      acl->erase(std::remove_if(acl->begin(), acl->end(),
                                [](const KeyAccessEntry& e) { return (e.inheritance & os::kContainerInheritAce) == 0; }),
                 acl->end());
    }
  }
  return acl;
}

bool KeyAllows(KeyNode& root, const std::vector<std::string>& path, uint32_t access) {
  std::optional<std::vector<KeyAccessEntry>> acl = EffectiveAcl(root, path);
  // Without any list, every access is allowed.
  if (!acl) return true;
  uint32_t allowed = 0;
  uint32_t denied = 0;
  for (const KeyAccessEntry& entry : *acl) {
    if (!ActsFor(entry.trustee)) continue;
    (entry.mode == os::kDenyAccess ? denied : allowed) |= entry.mask;
  }
  // A denied bit cancels the same allowed bit, even when it comes from another entry. Example:
  // Everyone allowed 0x3 and Administrators denied 0x2 make needed 0x1 pass and 0x2 fail.
  const uint32_t needed = access & ~(kOwnerRights | kMaximumAllowed);
  return (needed & ~(allowed & ~denied)) == 0;
}

bool KnownTrustee(const std::string& trustee) {
  // Names are compared without regard to case against this fixed set.
  for (const char* known : {"Everyone", "Administrators", "SYSTEM", "Users", "CREATOR OWNER"}) {
    if (common::EqualsNoCase(trustee, known)) return true;
  }
  return false;
}

// Applies the entries in order to a copy of the list and returns the copy.
std::vector<KeyAccessEntry> MergeEntries(std::vector<KeyAccessEntry> list, const std::vector<KeyAccessEntry>& entries) {
  for (const KeyAccessEntry& entry : entries) {
    auto sameTrustee = [&](const KeyAccessEntry& e) { return common::EqualsNoCase(e.trustee, entry.trustee); };
    switch (entry.mode) {
      case os::kGrantAccess: {
        auto found = std::find_if(list.begin(), list.end(), [&](const KeyAccessEntry& e) {
          return sameTrustee(e) && e.mode == os::kGrantAccess && e.inheritance == entry.inheritance;
        });
        if (found != list.end()) {
          found->mask |= entry.mask;
        } else {
          list.push_back(entry);
        }
        break;
      }
      case os::kSetAccess:
        list.erase(std::remove_if(list.begin(), list.end(), sameTrustee), list.end());
        // Every entry of the trustee, deny entries too, is replaced by a single grant, so setting
        // Users to 0x1 after a grant of 0x2 leaves Users with 0x1 only.
        list.push_back({entry.trustee, entry.mask, os::kGrantAccess, entry.inheritance});
        break;
      case os::kDenyAccess:
        list.insert(list.begin(), entry);  // denying entries come first, as Windows orders them
        break;
      case os::kRevokeAccess:
        // Removes only the trustee's grants; its deny entries stay.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const KeyAccessEntry& e) { return sameTrustee(e) && e.mode == os::kGrantAccess; }),
                   list.end());
        break;
      default:
        break;  // not used: the entry changes nothing
    }
  }
  return list;
}

}  // namespace sim
