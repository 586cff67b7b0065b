// The COMMON keys of NV.inf read or written outside the model selection: caption and IMAGE.
#include "logoloft/catalogue/CommonKeys.h"

#include "logoloft/catalogue/ProfileReader.h"
#include "platform/os/Profile.h"

namespace logoloft {

std::string ReadCaption(const std::string& infPath) {
  const std::string description = ReadProfileText("COMMON", "DESCRIPTION", infPath);
  // With USEPSP nonzero the caption is DESCRIPTION alone, and VERSION is not read.
  if (ReadProfileInt("COMMON", "USEPSP", 0, infPath) != 0) {
    return description;
  }
  // Example: DESCRIPTION "X" and VERSION "1.2" give "X V1.2"; a missing VERSION still leaves a
  // trailing " V".
  return description + " V" + ReadProfileText("COMMON", "VERSION", infPath);
}

std::string ReadSubDescription(const std::string& infPath) {
  return ReadProfileText("COMMON", "SUBDES", infPath);
}

int ReadImageCount(const std::string& infPath) {
  return ReadProfileInt("COMMON", "IMAGE", 0, infPath);
}

bool WriteImageCount(const std::string& infPath, int count) {
  const std::string value = std::to_string(count);
  // Returns the platform call's result, false when the key could not be written.
  return os::WritePrivateProfileStringA("COMMON", "IMAGE", value.c_str(), infPath.c_str());
}

}  // namespace logoloft
