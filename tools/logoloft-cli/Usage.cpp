// logoloft-cli's usage texts: the whole tool's, and each command's.
#include "tools/logoloft-cli/Usage.h"

namespace logoloft {

namespace {

// Each command block begins with two spaces and ends with a newline, so UsageText can join the
// blocks in any order.
const char kPrn[] =
    "  logoloft-cli prn --model-type T --width W [--density single|double|quad]\n"
    "               [colour options] -o OUT.prn A.bmp [B.bmp ...]\n"
    "      Writes the bytes a download sends (what \"Save File..\" saves) to OUT.prn.\n";
const char kShow[] =
    "  logoloft-cli show A.bmp -o A.png [--transformed [--width W]] [--model-type T]\n"
    "               [colour options]\n"
    "      Writes the bitmap as loaded, or with --transformed as classified and fitted to W dots.\n";
const char kDownload[] =
    "  logoloft-cli download --model NAME [--catalogue NV.inf] --to TARGET\n"
    "               [--density single|double|quad] [colour options] A.bmp [B.bmp ...]\n"
    "               [--key KC ...]\n"
    "      Stores the logos in the printer as the upload dialog does (model types 0 and 1), or as\n"
    "      the key-code download does (type 2: automatic key codes 00, 01, ..., or one --key per\n"
    "      bitmap) or the two-colour download (type 4: numbers 0.., IMAGE written to the\n"
    "      catalogue), with the model's type and width from the catalogue. Without --catalogue the\n"
    "      NV.inf shipped with the program is used: beside logoloft-cli, else the source tree's data/.\n";
// The two forms here match the two paths of RunPrintCommand. --key and --logo go to the stored
// graphic print, and all the other options go to the FS p print.
const char kPrint[] =
    "  logoloft-cli print --to TARGET [--quality 0-3] [--header] [--select TEXT | --all]\n"
    "      Prints logos stored by a one-colour download (FS p): all numbers 1 to 255, or a\n"
    "      selection such as 1-3,7. Quality 0 normal, 1 double wide, 2 double high, 3 both.\n"
    "  logoloft-cli print --to TARGET --key KC | --logo N [--header]\n"
    "      Prints the NV graphic stored under key code KC (type 2), or flash logo N (type 4).\n";
const char kGraphics[] =
    "  logoloft-cli graphics --to TARGET [--model NAME]\n"
    "      Lists the key codes of the NV graphics stored in the printer and its free capacity.\n";
const char kDelete[] =
    "  logoloft-cli delete --to TARGET --key KC | --all [--flash [--catalogue NV.inf]]\n"
    "      Deletes one NV graphic, or all of them; with --flash every two-colour flash logo\n"
    "      (IMAGE=0 written to the catalogue).\n";
const char kSend[] =
    "  logoloft-cli send FILE.prn --to TARGET\n"
    "      Sends a file's bytes as they are; over TCP it waits for the printer to close the line,\n"
    "      to a device it goes in that kind's pieces and pauses.\n";

const char kPorts[] =
    "  logoloft-cli ports [--root DIR]\n"
    "      Lists the serial, parallel and USB printer devices present (under DIR instead of /),\n"
    "      USB printers named as the Comm Configuration dialog lists them (USB001:, ...).\n";

// This block is shared by every command that takes --to: download, print, send, graphics and
// delete.
const char kTargetUsage[] =
    "targets (--to):\n"
    "  HOST:PORT        the printer's raw TCP port, e.g. 127.0.0.1:9100\n"
    "  serial:PATH      a serial device, e.g. serial:/dev/ttyUSB0, with --baud 2400..115200\n"
    "                   (default 19200), --flow hardware|xon-xoff (default hardware) and\n"
    "                   --handshake dtr-dsr|rts-cts (default: the model's, else dtr-dsr);\n"
    "                   items go in 1024-byte pieces 800 ms apart\n"
    "  lpt:PATH         a parallel device (/dev/lp0) or a file, through the parallel port\n"
    "  usb:PATH         a USB printer-class device (/dev/usb/lp0) or a file, through the USB port;\n"
    "                   with either, items go in 4096-byte pieces 200 ms apart\n";

// This block is shared by prn, show and download, the commands that read bitmaps.
const char kColourOptions[] =
    "colour options (the main window's colour controls):\n"
    "  --threshold 0-360  --r-value 0-255  --l-value 0-255  --colour red|green|blue|none  --invert\n"
    "  Defaults: threshold 0, R and L value 100, colour red (none for model type 1).\n";

// This block is shown for prn and download, the commands whose output depends on the model type.
const char kModels[] =
    "model types (ModelType in NV.inf, --model-type):\n"
    "  0  impact (\"DOT MODE\"): ESC g image set; --density halves single (both sides) or double\n"
    "     (height), quad keeps the size\n"
    "  1  one-colour thermal: FS q NV bit images, printed with `print`\n"
    "  2  two-colour thermal, NV graphics by key code\n"
    "  3  no logo download\n"
    "  4  two-colour thermal flash logos\n"
    "width (--width): the printer's line width in dots (RECEIPTWIDTH); wider logos are fitted to\n"
    "it. The models, their types and widths are listed in the shipped catalogue data/NV.inf\n"
    "(PRINTERnn = name,interfaces,model type,width,...), e.g. P-8 type 1 width 576, Wren-60\n"
    "type 0 width 208.\n";

}  // namespace

// Only the exact words --help and -h count. Any other spelling is left to the command's own
// argument parsing.
bool AsksForHelp(const std::string& word) { return word == "--help" || word == "-h"; }

// Command names must match exactly. Any other word gets the whole tool's usage: every command
// block once, then the shared blocks once, then a pointer to each command's own help.
std::string UsageText(const std::string& command) {
  const std::string head = "usage:\n";
  // `head` is a std::string, so each + appends a character array to a string and the chain needs
  // no casts.
  if (command == "prn") return head + kPrn + kColourOptions + kModels;
  if (command == "show") return head + kShow + kColourOptions;
  if (command == "download") return head + kDownload + kTargetUsage + kColourOptions + kModels;
  if (command == "print") return head + kPrint + kTargetUsage;
  if (command == "send") return head + kSend + kTargetUsage;
  if (command == "graphics") return head + kGraphics + kTargetUsage;
  if (command == "delete") return head + kDelete + kTargetUsage;
  // ports takes no --to, so its usage leaves out the target block.
  if (command == "ports") return head + kPorts;
  // In the whole usage, kSend follows kDelete and the shared blocks come last, so a block shared
  // by several commands appears only once.
  return head + kPrn + kShow + kDownload + kPrint + kGraphics + kDelete + kSend + kPorts + kTargetUsage + kColourOptions +
         kModels +
         "Each command's --help shows its own usage.\n";
}

}  // namespace logoloft
