// pinset-cli's usage text and its usage errors.
#include "tools/pinset-cli/Usage.h"

#include <cstdio>

#include "tools/cli-common/CliArguments.h"

namespace pinset {

// One text serves the whole tool and every command. It describes the forms the parsers expect:
// eight PINS characters, pin 8 first; ENTRY as an entry's text or the start of one in any case;
// and an entrance time from 6 to 255.
std::string UsageText() {
  // In "--switch 4=00000001", ReadPins stores the first character in pin 8 and the last in pin 1,
  // so only pin 1 is on. A "2" in any place stays Keep.
  return "usage: pinset-cli COMMAND --to TARGET [options]\n"
         "\n"
         "Reads and changes a P-8 printer's memory switches and power save as Pinset does.\n"
         "Every command first checks the connection as Pinset's \"Check Communication\" does.\n"
         "\n"
         "commands:\n"
         "  check           the connection check: \"Printer is connected.\" or why not\n"
         "  info            firmware version, printer model and font language\n"
         "  get [--save FILE.sts]\n"
         "                  the memory switches 1 to 6, 11 and 12, one line each as the switch\n"
         "                  number and its eight pin characters, then the power-save setting and\n"
         "                  the named settings they make (code page, print speed, emulation, font,\n"
         "                  double-byte font), each as \"NAME: ENTRY\"; --save also writes them as\n"
         "                  a Pinset status file\n"
         "  set [--switch N=PINS ...] [--codepage ENTRY] [--print-speed ENTRY] [--emulation ENTRY]\n"
         "      [--font ENTRY] [--double-byte-font ENTRY] [--power-save on|off] [--entrance SECONDS]\n"
         "                  writes the switches in user setting mode; a pin neither named nor set\n"
         "                  by a named setting is sent as keep. The named settings write their pins\n"
         "                  over --switch as Pinset's printer setting page does. Without\n"
         "                  --power-save or --entrance the printer's own power-save values are\n"
         "                  read first and sent back unchanged.\n"
         "  set --load FILE.sts\n"
         "                  writes what a Pinset status file holds, as Pinset's \"Load Status\" then\n"
         "                  \"Set Status\" do: switches 1, 2, 11 and 12 and the four settings the\n"
         "                  file keeps; the pins of switches 3 to 6 the file does not set are kept\n"
         "  self-test       prints the printer's self test (and waits the 4.3 s it takes)\n"
         "  print-status    prints the status sheet\n"
         "  print-codepage  prints the code page table\n"
         "  ports [--root DIR]  the serial, parallel and USB printer devices present (under DIR\n"
         "                  instead of /), USB printers named as Pinset's port list names them\n"
         "  send --hex TEXT | --bin FILE\n"
         "                  writes a command in one write: TEXT as Pinset's command test editor\n"
         "                  reads it (pairs of hexadecimal digits, e.g. \"1b 40 1d 61 ff\"), or the\n"
         "                  bytes of a .bin file\n"
         "  font KS5601|GB2312|BIG5|SHIFT-JIS\n"
         "                  downloads the double-byte font image Pinset carries, paced as Pinset\n"
         "                  does (64 bytes, then 4096-byte chunks 20 ms apart: about 5 s for BIG5)\n"
         "\n"
         "PINS: eight characters, pin 8 first and pin 1 last (the order the printer sends them),\n"
         "  each 0 (off), 1 (on) or 2 (keep: leave the pin as the printer has it).\n"
         "  --switch 4=00000001 turns pin 1 of switch 4 on and pins 2 to 8 off.\n"
         "  get shows a pin whose answer was neither 0 nor 1 as 2.\n"
         "--entrance: the power-save entrance time, 6 to 255 seconds.\n"
         "ENTRY: an entry of the setting page's list as get shows it, or the start of one, in any\n"
         "  case: --codepage \"WPC1250 (Czech)\", --codepage pc437, --emulation \"Emulation 2\",\n"
         "  --double-byte-font KS5601. A double-byte language (KS5601, GB2312, BIG5, SHIFT-JIS)\n"
         "  holds the code page at \"No Change\" and needs its font image downloaded too; GB2312\n"
         "  and BIG5 set the same pins, and get shows both as GB2312.\n"
         "\n"
         "TARGET: HOST:PORT (a dotted IPv4 host, e.g. 127.0.0.1:9100), serial:PATH (with --baud N,\n"
         "  default 19200, and --flow hardware|xon-xoff|none, default hardware), lpt:PATH (a\n"
         "  parallel device) or usb:PATH (a USB printer-class device, /dev/usb/lp0, through the\n"
         "  USB port). `ports` lists the devices present.\n";
}

// Only these two exact words count as help: "--HELP" or "-help" do not.
bool AsksForHelp(const std::string& word) { return word == "--help" || word == "-h"; }

int UsageError(const std::string& why) {
  // OneLine turns a message of several lines into the single "pinset-cli:" line, just as
  // PrintError does.
  if (!why.empty()) std::fprintf(stderr, "pinset-cli: %s\n", cli::OneLine(why).c_str());
  // The full usage follows every usage error, whichever command raised it.
  std::fputs(UsageText().c_str(), stderr);
  // Exit code 2 is the usage error that WithConnectedPrinter promises, distinct from 1 for a
  // printer or port failure.
  return 2;
}

}  // namespace pinset
