// PROP8.DLL of the test installation medium: a print processor the spooler accepts when the
// installer registers it. It names its one data type, RAW, and refuses to process documents: the
// test medium's printer is made, never printed to through the spooler.
#include <windows.h>
#include <winspool.h>
#include <winsplp.h>

#include <cwchar>

namespace {

constexpr wchar_t kRaw[] = L"RAW";

}  // namespace

extern "C" {

BOOL WINAPI EnumPrintProcessorDatatypesW(LPWSTR /*name*/, LPWSTR /*processor*/, DWORD level,
                                                                LPBYTE buffer, DWORD size, LPDWORD needed,
                                                                LPDWORD returned) {
  *returned = 0;
  if (level != 1) {
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  *needed = sizeof(DATATYPES_INFO_1W) + sizeof kRaw;
  if (buffer == nullptr || size < *needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  auto* info = reinterpret_cast<DATATYPES_INFO_1W*>(buffer);
  auto* text = reinterpret_cast<wchar_t*>(buffer + sizeof(DATATYPES_INFO_1W));
  std::wmemcpy(text, kRaw, sizeof kRaw / sizeof kRaw[0]);
  info->pName = text;
  *returned = 1;
  return TRUE;
}

HANDLE WINAPI OpenPrintProcessor(LPWSTR /*printerName*/, PPRINTPROCESSOROPENDATA /*data*/) {
  SetLastError(ERROR_NOT_SUPPORTED);
  return nullptr;
}

BOOL WINAPI PrintDocumentOnPrintProcessor(HANDLE /*processor*/, LPWSTR /*document*/) {
  SetLastError(ERROR_NOT_SUPPORTED);
  return FALSE;
}

BOOL WINAPI ControlPrintProcessor(HANDLE /*processor*/, DWORD /*command*/) {
  SetLastError(ERROR_NOT_SUPPORTED);
  return FALSE;
}

BOOL WINAPI ClosePrintProcessor(HANDLE /*processor*/) { return TRUE; }

DWORD WINAPI GetPrintProcessorCapabilities(LPTSTR /*datatype*/, DWORD /*level*/,
                                                                  LPBYTE /*capabilities*/, DWORD /*size*/,
                                                                  LPDWORD needed) {
  *needed = 0;
  return ERROR_NOT_SUPPORTED;
}

}  // extern "C"
