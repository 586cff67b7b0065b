// The seam's last error on the host: one code per thread, and a short text for the codes the host
// implementation gives.
#include "platform/os/LastError.h"

namespace os {
namespace {

thread_local uint32_t lastError = kErrorSuccess;

}  // namespace

uint32_t GetLastError() { return lastError; }

void SetLastError(uint32_t code) { lastError = code; }

std::string FormatSystemMessage(uint32_t code) {
  switch (code) {
    case kErrorSuccess: return "done";
    case kErrorFileNotFound: return "no such device or file";
    case kErrorAccessDenied: return "permission denied";
    case kErrorInvalidHandle: return "not an open handle";
    case kErrorGenFailure: return "the device failed";
    case kErrorSharingViolation: return "busy: another program has it open";
    case kErrorNotSupported: return "the device does not support this";
    case kErrorInvalidParameter: return "the device does not take these settings";
    case kErrorOperationAborted: return "the transfer was cancelled";
    case kErrorDeviceNotConnected: return "the device is gone";
    default: return std::string();
  }
}

}  // namespace os
