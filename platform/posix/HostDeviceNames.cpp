// The Windows device names a host program gives host paths.
#include "platform/posix/HostDeviceNames.h"

#include <map>
#include <mutex>

#include "platform/common/DeviceNameKey.h"

namespace os::posix {
namespace {

std::mutex& NamesLock() {
  static std::mutex lock;
  return lock;
}

std::map<std::string, std::string>& Names() {
  static std::map<std::string, std::string> names;
  return names;
}

}  // namespace

void MapDeviceName(const std::string& windowsName, const std::string& hostPath) {
  std::lock_guard<std::mutex> guard(NamesLock());
  Names()[common::DeviceNameKey(windowsName)] = hostPath;
}

std::string HostPathOf(const std::string& name) {
  std::lock_guard<std::mutex> guard(NamesLock());
  auto found = Names().find(common::DeviceNameKey(name));
  return found == Names().end() ? name : found->second;
}

}  // namespace os::posix
