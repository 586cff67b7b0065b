// Registry values read and written under one root key; every opened key is closed by its owner.
#include "link/RegistryAccess.h"

#include <cstring>

namespace printerlink {

namespace {

// An open key, closed when it goes.
class OpenKey {
 public:
  // Closes the key only when the last Open or Create succeeded, so a failed open never passes the
  // unset key 0 to RegCloseKey.
  OpenKey() = default;
  ~OpenKey() {
    if (open_) os::RegCloseKey(key_);
  }
  // Not copyable, so one registry key cannot be closed by two owners.
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;

  bool Open(os::RegKey root, const std::string& subKey, uint32_t access) {
    open_ = os::RegOpenKeyExA(root, subKey.c_str(), access, key_) == os::kErrorSuccess;
    return open_;
  }
  bool Create(os::RegKey root, const std::string& subKey, uint32_t access) {
    open_ = os::RegCreateKeyExA(root, subKey.c_str(), access, key_) == os::kErrorSuccess;
    return open_;
  }
  os::RegKey Get() const { return key_; }

 private:
  os::RegKey key_ = 0;
  bool open_ = false;
};

}  // namespace

// Each character becomes one byte and a zero follows. For example, "abc" gives the bytes 61 62 63
// 00 with Size 4, so the stored value carries its own terminator.
RegistryValueBuffer RegistryValueBuffer::FromText(const std::string& text, bool expandable) {
  std::vector<uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  return RegistryValueBuffer(expandable ? os::kRegExpandSz : os::kRegSz, std::move(data));
}

std::optional<RegistryValueBuffer> RegistryAccess::ReadValue(const std::string& subKey,
                                                             const std::string& name) const {
  OpenKey key;
  if (!key.Open(root_, subKey, os::kKeyRead)) return std::nullopt;
  uint32_t type = 0;
  uint32_t size = 0;
  // The first query passes no buffer and only learns the value's size and type. The second reads
  // into a buffer of exactly that size, so a value that grew in between makes it fail and yields
  // nullopt.
  if (os::RegQueryValueExA(key.Get(), name.c_str(), &type, nullptr, &size) != os::kErrorSuccess) {
    return std::nullopt;
  }
  std::vector<uint8_t> data(size);
  if (os::RegQueryValueExA(key.Get(), name.c_str(), &type, data.data(), &size) != os::kErrorSuccess) {
    return std::nullopt;
  }
  // Keeps only the bytes the second query reported, in case it wrote fewer than the first
  // announced.
  data.resize(size);
  return RegistryValueBuffer(type, std::move(data));
}

std::optional<uint32_t> RegistryAccess::ReadDword(const std::string& subKey, const std::string& name) const {
  std::optional<RegistryValueBuffer> value = ReadValue(subKey, name);
  // A value shorter than four bytes is refused rather than read past its end. Longer ones give
  // just their first four bytes, copied in host order with no byte swap.
  if (!value || (value->Type() != os::kRegDword && value->Type() != os::kRegDwordBigEndian) ||
      value->Size() < 4) {
    return std::nullopt;
  }
  uint32_t dword = 0;
  std::memcpy(&dword, value->Data().data(), 4);
  return dword;
}

std::optional<std::string> RegistryAccess::ReadText(const std::string& subKey, const std::string& name) const {
  std::optional<RegistryValueBuffer> value = ReadValue(subKey, name);
  if (!value || (value->Type() != os::kRegSz && value->Type() != os::kRegExpandSz &&
                 value->Type() != os::kRegLink)) {
    return std::nullopt;
  }
  const std::vector<uint8_t>& data = value->Data();
  // The whole data becomes text and is cut at its first zero. For example, "abc\0" gives "abc",
  // and data without any zero is kept whole.
  std::string text(data.begin(), data.end());
  const size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return text;
}

bool RegistryAccess::WriteValue(const std::string& subKey, const std::string& name,
                                const RegistryValueBuffer& value) const {
  OpenKey key;
  // Create rather than Open, so a subkey that does not exist yet is made before the value is
  // written.
  if (!key.Create(root_, subKey, os::kKeyWrite)) return false;
  return os::RegSetValueExA(key.Get(), name.c_str(), value.Type(), value.Data().data(), value.Size()) ==
         os::kErrorSuccess;
}

bool RegistryAccess::HasKey(const std::string& subKey) const {
  OpenKey key;
  return key.Open(root_, subKey, os::kKeyRead);
}

bool RegistryAccess::HasContent(const std::string& subKey) const {
  OpenKey key;
  if (!key.Open(root_, subKey, os::kKeyRead)) return false;
  uint32_t subKeys = 0;
  uint32_t values = 0;
  // A failed query counts as having no content.
  if (os::RegQueryInfoKeyA(key.Get(), subKeys, values) != os::kErrorSuccess) return false;
  return subKeys > 0 || values > 0;
}

std::vector<std::string> RegistryAccess::SubKeyNames(const std::string& subKey) const {
  std::vector<std::string> names;
  OpenKey key;
  if (!key.Open(root_, subKey, os::kKeyRead)) return names;
  std::string name;
  // The walk stops at the first call that does not succeed, whether it reports the end or some
  // other error. The names gathered up to then are returned.
  for (uint32_t index = 0; os::RegEnumKeyExA(key.Get(), index, name) == os::kErrorSuccess; ++index) {
    names.push_back(name);
  }
  return names;
}

bool RegistryAccess::DeleteSubKey(const std::string& parentKey, const std::string& child) const {
  OpenKey key;
  // Deleting a child needs the parent opened with full access; reading rights alone would not do.
  if (!key.Open(root_, parentKey, os::kKeyAllAccess)) return false;
  return os::RegDeleteKeyA(key.Get(), child.c_str()) == os::kErrorSuccess;
}

}  // namespace printerlink
