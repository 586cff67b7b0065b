// Writes the model and port chosen in the communication configuration dialog into NV.inf.
#include "logoloft/catalogue/SelectionWriter.h"

#include <cstdint>
#include <string>
#include <utility>

#include "link/LinkKind.h"
#include "platform/os/Files.h"
#include "platform/os/Profile.h"

namespace logoloft {

namespace {

using KeyValue = std::pair<const char*, std::string>;

bool FileMayBeWritten(const std::string& infPath) {
  const uint32_t attributes = os::GetFileAttributesA(infPath.c_str());
  // A file whose attributes cannot be read, such as a missing one, counts as not writable.
  return attributes != os::kInvalidFileAttributes && (attributes & os::kFileAttributeReadOnly) == 0;
}

// Every value except RECEIPTWIDTH comes from the catalogue entry, not from the dialog; the width
// is the chosen text, unchanged.
std::vector<KeyValue> CommonKeyValues(const PrinterEntry& entry, const SelectionChoice& choice) {
  return {{"ModelName", entry.name},
          {"ModelType", std::to_string(entry.modelType)},
          {"RECEIPTWIDTH", choice.receiptWidth},
          {"MEMORYSIZE", std::to_string(entry.memory)},
          {"DOWNMAX", std::to_string(entry.logoCount)},
          {"HWFLOW", std::to_string(entry.hwFlow)}};
}

// INTERFACE, then only the keys of the chosen interface.
std::vector<KeyValue> CommunicationKeyValues(const CommunicationKeys& keys) {
  std::vector<KeyValue> values = {{"INTERFACE", std::to_string(keys.interfaceKind)}};
  // Any interface value other than serial, parallel or USB falls to the Ethernet case, as it does
  // in LoadLogoloftPortSettings.
  switch (static_cast<printerlink::LinkKind>(keys.interfaceKind)) {
    case printerlink::LinkKind::Serial:
      // Serial writes six keys; keys of other interfaces already in the file are left as they
      // were.
      values.insert(values.end(), {{"PORTNAME", keys.portName},
                                   {"BAUDRATE", keys.baudRate},
                                   {"PARITY", keys.parity},
                                   {"DATABITS", keys.dataBits},
                                   {"STOPBITS", keys.stopBits},
                                   {"FLOWCONTROL", keys.flowControl}});
      break;
    case printerlink::LinkKind::Parallel:
      values.push_back({"PORTNAME", keys.portName});
      break;
    case printerlink::LinkKind::USB:
      // USB writes both PORTNAME and the device path in USBPORT.
      values.insert(values.end(), {{"PORTNAME", keys.portName}, {"USBPORT", keys.usbPort}});
      break;
    default:
      // Ethernet always stores the literal Ethernet as PORTNAME, and the IP numbers exactly as
      // given.
      values.insert(values.end(), {{"PORTNAME", "Ethernet"},
                                   {"IP1", std::to_string(keys.ip[0])},
                                   {"IP2", std::to_string(keys.ip[1])},
                                   {"IP3", std::to_string(keys.ip[2])},
                                   {"IP4", std::to_string(keys.ip[3])},
                                   {"PORT", std::to_string(keys.port)}});
      break;
  }
  return values;
}

bool WriteKeys(const char* section, const std::vector<KeyValue>& values, const std::string& infPath) {
  for (const KeyValue& value : values) {
    // Stops at the first key that fails, leaving the keys already written for the caller to undo.
    if (!os::WritePrivateProfileStringA(section, value.first, value.second.c_str(), infPath.c_str())) {
      return false;
    }
  }
  return true;
}

}  // namespace

const char* SelectionWriteMessage(SelectionWriteResult result) {
  switch (result) {
    case SelectionWriteResult::ReadOnly:
    case SelectionWriteResult::WriteFailed:  // the file could not be written either way
      return "Can't Write the inf File! It's Read-only!";
    case SelectionWriteResult::UnknownModel:
      return "Error Code 1111 : Changed Printer Information File!";
    case SelectionWriteResult::Written:
      break;
  }
  // Only Written reaches here.
  return "";
}

SelectionWriteResult WriteSelection(const std::string& infPath,
                                    const std::vector<PrinterEntry>& entries,
                                    const SelectionChoice& choice) {
  // The checks run in this order, so a read-only file reports ReadOnly even when the model is also
  // unknown.
  if (!FileMayBeWritten(infPath)) {
    return SelectionWriteResult::ReadOnly;
  }
  const PrinterEntry* entry = FindEntry(entries, choice.modelName);
  if (entry == nullptr) {
    return SelectionWriteResult::UnknownModel;
  }
  // A key that cannot be written must not leave half a selection behind: keep the file's bytes
  // and put them back on failure.
  std::vector<uint8_t> original;
  // Without a copy of the bytes there is nothing to restore, so nothing is written when the file
  // cannot be read.
  if (!os::ReadWholeFile(infPath.c_str(), original)) {
    return SelectionWriteResult::WriteFailed;
  }
  // The && means COMMUNICATION is written only after every COMMON key has succeeded.
  if (WriteKeys("COMMON", CommonKeyValues(*entry, choice), infPath) &&
      WriteKeys("COMMUNICATION", CommunicationKeyValues(choice.communication), infPath)) {
    return SelectionWriteResult::Written;
  }
  // Puts back the bytes read at the start, undoing any COMMON or COMMUNICATION keys already
  // written.
  os::WriteWholeFile(infPath.c_str(), original);
  return SelectionWriteResult::WriteFailed;
}

}  // namespace logoloft
