// The exchanges of the user setting protocol.
#include "pinset/protocol/SettingExchanges.h"

#include <algorithm>

#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/SettingChannel.h"
#include "platform/os/Clock.h"

namespace pinset {
namespace {

constexpr uint8_t kPrinterIdAnswer = 0x63;  // "c"
constexpr uint8_t kSwitchReplyHeader = 0x37;
// Bounds RetryIdAnswer to ten extra ByteRead calls, each with its 100 ms wait plus the read
// time-out.
constexpr int kIdRetries = 10;
// Bytes read looking for the 37h header before a switch reply: the size of the reply buffer.
constexpr int kHeaderSearchLimit = 20;

// Up to ten more byte reads, each into an emptied buffer, for the ID answer.
bool RetryIdAnswer(SettingChannel& channel) {
  // Any byte other than 63h, or a read that brings nothing, is dropped and the next read is tried.
  for (int i = 0; i < kIdRetries; ++i) {
    if (channel.ByteRead() == kPrinterIdAnswer) return true;
  }
  return false;
}

// The 8 pin characters d1..d8 of the switch reply for `number`, as they arrived (00h where none).
std::array<uint8_t, 8> ReadSwitchCharacters(SettingChannel& channel, uint8_t number) {
  std::array<uint8_t, 8> characters{};
  // In blocks the reply is taken as two leading bytes and then d1..d8 at offsets 2 to 9. A short
  // block leaves the missing characters 00h, which PinFromCharacter turns into Keep.
  if (!channel.ByteWise()) {
    const Bytes block = channel.BlockRead(16);
    for (size_t i = 0; i < 8 && 2 + i < block.size(); ++i) characters[i] = block[2 + i];
    return characters;
  }
  std::optional<uint8_t> header = channel.ByteRead();
  // Switches 2 to 6 look for the header; a printer that falls silent ends the search.
  const bool searchHeader = number >= 2 && number <= 6;
  // The search ends on 37h, on a read that brings nothing, or after 20 reads. For other switch
  // numbers the first byte is taken as the header without checking it.
  for (int read = 0; searchHeader && header && *header != kSwitchReplyHeader && read < kHeaderSearchLimit; ++read) {
    header = channel.ReadOneNow();
  }
  // The rest in one read, at once: one byte not examined, d1 to d8, one byte not examined.
  const Bytes rest = channel.ReadNow(10);
  // As in the block case, a short read leaves the trailing characters 00h.
  for (size_t i = 0; i < 8 && 1 + i < rest.size(); ++i) characters[i] = rest[1 + i];
  return characters;
}

}  // namespace

bool ConnectCheck(printerlink::PrinterLink& link, PrinterTexts& texts, const Progress& progress) {
  SettingChannel channel(link);
  std::optional<uint8_t> answer;
  // The exchange runs only when the initialize write took bytes. Otherwise answer stays empty and
  // only the retries below can succeed.
  if (channel.Send(kInitializePrinter) > 0) {
    if (channel.ByteWise()) channel.DrainFiveReads();
    channel.Send(kSelectPeripheral);
    // The identity texts are read once per PrinterTexts. A non-empty firmware text skips both
    // reads, and the bar then moves straight to 50.
    if (texts.firmwareVersion.empty()) {
      ReadPrinterInfo(link, texts);
      ReadModelName(link, texts, progress);
    }
    progress.Set(50);
    channel.Send(kDisableStatusBack);
    if (channel.ByteWise()) channel.DrainFiveReads();
    progress.Set(70);
    channel.Send(kTransmitPrinterId3);
    // Only USB takes the answer from a 16-byte block. Every other link kind, block-wise or not,
    // takes one ByteRead.
    if (channel.Usb()) {
      const Bytes block = channel.BlockRead(16);
      if (!block.empty()) answer = block[0];
    } else {
      answer = channel.ByteRead();
    }
    progress.Set(90);
  }
  if (answer == kPrinterIdAnswer) return true;
  // Retries run for every link kind but USB. When they fail too, the bar is reset to 0.
  if (!channel.Usb() && RetryIdAnswer(channel)) return true;
  progress.Set(0);
  return false;
}

void ReadModelName(printerlink::PrinterLink& link, PrinterTexts& texts, const Progress& progress) {
  SettingChannel channel(link);
  channel.Send(kTransmitPrinterName);
  progress.Set(10);
  // The model name is read as a 16-byte block, while the firmware and font-language texts use 64.
  texts.printerModel = channel.ReadText(16);
  if (channel.ByteWise()) channel.DrainFiveReads();
  progress.Set(30);
}

void ReadPrinterInfo(printerlink::PrinterLink& link, PrinterTexts& texts) {
  SettingChannel channel(link);
  // Serial and parallel input is drained before each query and after the last one, so leftover
  // bytes are not read as the next text.
  if (channel.ByteWise()) channel.DrainUntilQuiet();
  channel.Send(kTransmitFirmware);
  texts.firmwareVersion = channel.ReadText(64);
  if (channel.ByteWise()) channel.DrainUntilQuiet();
  channel.Send(kTransmitFontLanguage);
  texts.fontLanguage = channel.ReadText(64);
  if (channel.ByteWise()) channel.DrainUntilQuiet();
}

PowerSave GetStatus(printerlink::PrinterLink& link, SwitchTable& switches, const Progress& progress) {
  SettingChannel channel(link);
  for (size_t row = 0; row < kSwitchNumbers.size(); ++row) {
    const uint8_t number = kSwitchNumbers[row];
    channel.Send(TransmitMemorySwitch(number));
    const std::array<uint8_t, 8> d = ReadSwitchCharacters(channel, number);
    // Pin p takes d[8 - p], so d1 lands on pin 8. Example: characters "10000000" make pin 8 On and
    // pins 1 to 7 Off.
    for (int pin = 1; pin <= 8; ++pin) switches.rows[row][pin] = PinFromCharacter(d[8 - pin]);
    progress.Step();
  }
  channel.Send(kReadPowerSave);
  os::Sleep(100);
  // A nonzero byte 1 means enabled, and byte 2 is the entrance time in seconds. A reply of two
  // bytes or fewer leaves the time 0, and one of fewer than two also leaves power save disabled.
  const Bytes answer = channel.ByteWise() ? channel.WaitAndRead(4) : channel.BlockRead(4);
  PowerSave powerSave;
  powerSave.enabled = answer.size() > 1 && answer[1] != 0x00;
  powerSave.entranceSeconds = answer.size() > 2 ? answer[2] : 0;
  if (channel.ByteWise()) channel.DrainFiveReads();
  channel.Send(kSelectPeripheral);
  return powerSave;
}

void SetStatus(printerlink::PrinterLink& link, const SwitchTable& switches, const PowerSave& powerSave,
               const Progress& progress) {
  SettingChannel channel(link);
  // The answer to the enter command is read and dropped without being checked.
  channel.Send(kEnterUserSettingMode);
  if (channel.ByteWise()) {
    channel.WaitAndRead(3);
  } else {
    channel.BlockRead(16);
  }
  progress.Step();
  for (size_t row = 0; row < kSwitchNumbers.size(); ++row) {
    // One set command goes per switch, in kSwitchNumbers order, all inside user setting mode. The
    // power-save write follows only after leaving the mode.
    channel.Send(SetMemorySwitch(kSwitchNumbers[row], switches.rows[row]));
  }
  progress.Step();
  channel.Send(kLeaveUserSettingMode);
  os::Sleep(100);
  channel.Send(WritePowerSave(powerSave));
  channel.Send(kSelectPeripheral);
  // Four steps spread over two 1000 ms waits: step, wait, step, twice over.
  for (int i = 0; i < 2; ++i) {
    progress.Step();
    os::Sleep(1000);
    progress.Step();
  }
}

CommunicationCheck CheckCommunication(printerlink::PrinterLink& link) {
  SettingChannel channel(link);
  if (channel.ByteWise()) channel.DrainUntilQuiet();
  // Only a short or failed initialize write is a port error. The results of the later writes are
  // not looked at.
  if (channel.Send(kInitializePrinter) != static_cast<int>(kInitializePrinter.size())) {
    return CommunicationCheck::kPortError;
  }
  channel.Send(kSelectPeripheral);
  channel.Send(kDisableStatusBack);
  if (channel.ByteWise()) channel.DrainFiveReads();
  channel.Send(kTransmitPrinterId3);
  std::optional<uint8_t> answer;
  // Unlike ConnectCheck, the split here is byte-wise against block, and the retries run only on
  // byte-wise links.
  if (channel.ByteWise()) {
    answer = channel.ByteRead();
  } else {
    const Bytes block = channel.BlockRead(16);
    if (!block.empty()) answer = block[0];
  }
  if (answer == kPrinterIdAnswer) return CommunicationCheck::kConnected;
  if (channel.ByteWise() && RetryIdAnswer(channel)) return CommunicationCheck::kConnected;
  return CommunicationCheck::kNoPrinterId;
}

void PrintCodePageTable(printerlink::PrinterLink& link) { SettingChannel(link).Send(kPrintCodePageTable); }

bool PrintStatusSheet(printerlink::PrinterLink& link, PrinterTexts& texts, const Progress& progress) {
  if (!ConnectCheck(link, texts, progress)) return false;
  SettingChannel(link).Send(kPrintStatusSheet);
  return true;
}

void SelfTest(printerlink::PrinterLink& link) {
  SettingChannel(link).Send(kSelfTest);
  // Holds the caller for 4300 ms after sending.
  os::Sleep(4300);
}

}  // namespace pinset
