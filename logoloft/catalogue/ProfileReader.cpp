// Reads single NV.inf keys through the platform's private-profile functions.
#include "logoloft/catalogue/ProfileReader.h"

#include <array>

#include "platform/os/Profile.h"

namespace logoloft {

namespace {
constexpr uint32_t kValueBufferSize = 255;
}

std::string ReadProfileText(const char* section, const char* key, const std::string& infPath) {
  // The buffer starts zeroed, so a missing key gives an empty string.
  std::array<char, kValueBufferSize> buffer{};
  os::GetPrivateProfileStringA(section, key, "", buffer.data(), kValueBufferSize, infPath.c_str());
  // Forcing a terminator into the last slot keeps the result to at most 254 characters, however
  // long the stored value is.
  buffer.back() = '\0';
  return std::string(buffer.data());
}

int ReadProfileInt(const char* section, const char* key, int defaultValue, const std::string& infPath) {
  // The platform's unsigned result is cast to int.
  return static_cast<int>(os::GetPrivateProfileIntA(section, key, defaultValue, infPath.c_str()));
}

}  // namespace logoloft
