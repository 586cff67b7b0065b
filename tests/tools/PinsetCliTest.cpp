// pinset-cli against a real printer-sim process over TCP: the connection check, reading and
// writing the memory switches with the user setting commands on the wire byte for byte, a printer
// that never answers, and the usage errors caught before anything is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/CliProcess.h"
#include "tests/tools/PrinterSimProcess.h"

namespace fs = std::filesystem;

namespace {

// The built pinset-cli binary in the build tree.
const std::string kPinsetCli = P8_BINARY_DIR "/tools/pinset-cli/pinset-cli";

CliRun RunPinset(const std::string& arguments) { return RunProgram(kPinsetCli, arguments); }

// Every byte the printer received, from its transcript ("TIME HH HH ..." per chunk).
std::vector<uint8_t> TranscriptBytes(const fs::path& stateDir) {
  std::ifstream in(stateDir / "transcript.log");
  std::vector<uint8_t> bytes;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string word;
    words >> word;  // the time
    while (words >> word) bytes.push_back(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
  }
  return bytes;
}

// True when part appears as one contiguous run anywhere in all; an empty part matches any
// non-empty all.
bool Contains(const std::vector<uint8_t>& all, const std::vector<uint8_t>& part) {
  return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

class PinsetCli : public ScratchFolderTest {
 protected:
  PinsetCli() : ScratchFolderTest("pinset-cli") {}
};

TEST_F(PinsetCli, SetSwitchFourThenGetShowsItAndTheWireCarriesUserSettingMode) {
  const fs::path state = dir_ / "printer";
  {
    PrinterSimProcess printer(state.string());
    ASSERT_TRUE(printer.Listening());
    const std::string to = " --to " + printer.Address();

    // check exits 0 with exactly one line when the printer answers.
    const CliRun check = RunPinset("check" + to);
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output, "Printer is connected.\n");

    const CliRun before = RunPinset("get" + to);
    ASSERT_EQ(before.status, 0) << before.output;
    // Before the set, switch 4 reads as all zeros, so the value read later must come from this
    // set.
    EXPECT_NE(before.output.find("\n4 00000000\n"), std::string::npos) << before.output;

    const CliRun set = RunPinset("set" + to + " --switch 4=10000001 --power-save on --entrance 60");
    ASSERT_EQ(set.status, 0) << set.output;

    const CliRun after = RunPinset("get" + to);
    ASSERT_EQ(after.status, 0) << after.output;
    // get prints the switches in the order 1 to 6, 11, 12, then the power-save line and the five
    // named settings.
    EXPECT_EQ(after.output,
              "1 00000000\n2 00000000\n3 00000000\n4 10000001\n5 00000000\n6 00000000\n11 00000000\n"
              "12 00000000\npower-save on, entrance 60 s\ncode page: PC437 (USA: Standard Europe)\n"
              "print speed: Print speed 3 [Default]\nemulation: Emulation 1 [Default]\nfont: Font A (12x24)\n"
              "double-byte font: [Single Byte Font]\n");
  }
  // Enter user setting mode, the eight set commands (switch 4 as written, every other switch all
  // keep), leave, power save on with 60 s, then ESC = 1.
  std::vector<uint8_t> expected = {0x1D, 0x28, 0x45, 0x03, 0x00, 0x01, 0x49, 0x4E};
  for (uint8_t number : {1, 2, 3, 4, 5, 6, 11, 12}) {
    // The switch number is the seventh byte of each set command.
    expected.insert(expected.end(), {0x1D, 0x28, 0x45, 0x0A, 0x00, 0x03, number});
    const char* pins = number == 4 ? "10000001" : "22222222";
    // The pins travel as the ASCII characters written on the command line, not as packed bits.
    expected.insert(expected.end(), pins, pins + 8);
  }
  expected.insert(expected.end(), {0x1D, 0x28, 0x45, 0x04, 0x00, 0x02, 0x4F, 0x55, 0x54});
  expected.insert(expected.end(), {0x08, 0x5E, 0x50, 0x30, 0x01, 0x3C, 0x1B, 0x3D, 0x01});
  EXPECT_TRUE(Contains(TranscriptBytes(state), expected));
}

// The named lines of get's output, "NAME: ENTRY", as set options ("--NAME ENTRY").
std::vector<std::string> NamedLines(const std::string& output) {
  std::vector<std::string> lines;
  for (std::string name : {"code page: ", "print speed: ", "emulation: ", "font: ", "double-byte font: "}) {
    const size_t at = output.find("\n" + name);
    if (at == std::string::npos) continue;
    const size_t end = output.find('\n', at + 1);
    lines.push_back(output.substr(at + 1, end - at - 1));
  }
  return lines;
}

std::string AsOptions(const std::vector<std::string>& lines) {
  const char* const options[] = {"--codepage", "--print-speed", "--emulation", "--font", "--double-byte-font"};
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Lines are paired with options by index, so all five lines must be present in NamedLines'
    // order; "font: Font C (9x24)" becomes --font "Font C (9x24)".
    text += std::string(" ") + options[i] + " \"" + lines[i].substr(lines[i].find(": ") + 2) + "\"";
  }
  return text;
}

// One printer's named settings copied to the next from a script: get's lines become set's options.
TEST_F(PinsetCli, NamedSettingsCopyFromOnePrinterToTheNext) {
  PrinterSimProcess first((dir_ / "first").string());
  PrinterSimProcess second((dir_ / "second").string());
  ASSERT_TRUE(first.Listening());
  ASSERT_TRUE(second.Listening());
  // The names are given loosely (lower case, a leading fragment such as "[single"), yet get reads
  // them back in full, as checked below.
  const CliRun set = RunPinset("set --to " + first.Address() +
                               " --codepage \"wpc1250\" --print-speed \"Print speed 2\" --emulation \"Emulation 4\""
                               " --font \"Font C\" --double-byte-font \"[single\" --entrance 30");
  ASSERT_EQ(set.status, 0) << set.output;
  const CliRun fromFirst = RunPinset("get --to " + first.Address());
  ASSERT_EQ(fromFirst.status, 0) << fromFirst.output;
  const std::vector<std::string> named = NamedLines(fromFirst.output);
  EXPECT_EQ(named, (std::vector<std::string>{"code page: WPC1250 (Czech)", "print speed: Print speed 2",
                                             "emulation: Emulation 4", "font: Font C (9x24)",
                                             "double-byte font: [Single Byte Font]"}));
  // The pins behind them: 2.3 and 2.6 (v = 36), 1.1, 3.1 and 3.2, 4.4.
  EXPECT_EQ(fromFirst.output.rfind("1 00000001\n2 00100100\n3 00000011\n4 00001000\n", 0), 0u) << fromFirst.output;

  // The second printer is set from the full names get printed, not the loose forms used for the
  // first.
  const CliRun copy = RunPinset("set --to " + second.Address() + AsOptions(named));
  ASSERT_EQ(copy.status, 0) << copy.output;
  const CliRun fromSecond = RunPinset("get --to " + second.Address());
  EXPECT_EQ(NamedLines(fromSecond.output), named) << fromSecond.output;
}

// A double-byte language sets switch 12 and the double-byte country pin, and reads back by name.
TEST_F(PinsetCli, ADoubleByteLanguageReadsBackByName) {
  PrinterSimProcess printer((dir_ / "printer").string());
  ASSERT_TRUE(printer.Listening());
  ASSERT_EQ(RunPinset("set --to " + printer.Address() + " --double-byte-font big5 --entrance 60").status, 0);
  const CliRun get = RunPinset("get --to " + printer.Address());
  EXPECT_NE(get.output.find("\n12 00000010\n"), std::string::npos) << get.output;
  EXPECT_NE(get.output.find("code page: No Change\n"), std::string::npos) << get.output;
  // GB2312 and BIG5 set the same pins; get names the group by its first entry.
  EXPECT_NE(get.output.find("double-byte font: GB2312(Simplified Chinese)\n"), std::string::npos) << get.output;
}

TEST_F(PinsetCli, InfoShowsTheIdentityTexts) {
  PrinterSimProcess printer((dir_ / "printer").string());
  ASSERT_TRUE(printer.Listening());
  const CliRun info = RunPinset("info --to " + printer.Address());
  EXPECT_EQ(info.status, 0) << info.output;
  EXPECT_EQ(info.output.rfind("firmware version: V1.00\nprinter model: P-8\nfont language: ", 0), 0u) << info.output;
}

TEST_F(PinsetCli, ASilentPrinterFailsTheCheckWithinSecondsAndSaysWhy) {
  // --silent makes the simulator accept the connection but never answer, so only the ID query's
  // time bound ends the check.
  PrinterSimProcess printer((dir_ / "printer").string(), "", {"--silent"});
  ASSERT_TRUE(printer.Listening());
  const auto start = std::chrono::steady_clock::now();
  const CliRun check = RunPinset("check --to " + printer.Address());
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.output, "pinset-cli: " + printer.Address() +
                              ": the printer did not answer its ID query (Fail to get printer ID. Please retry connect)\n");
  // The check's own bound is about 2 s (a block read of the ID, then one more); a generous margin.
  EXPECT_LT(seconds.count(), 10);
}

TEST_F(PinsetCli, ARefusedConnectionIsOneLineWithItsCause) {
  const CliRun check = RunPinset("check --to 127.0.0.1:9");
  EXPECT_EQ(check.status, 1);
  // A prefix check: the cause comes first and anything after it on the line is not compared.
  EXPECT_EQ(check.output.rfind("pinset-cli: cannot connect to 127.0.0.1:9: connection refused", 0), 0u)
      << check.output;
}

TEST_F(PinsetCli, UsageErrorsAreCaughtBeforeAnythingIsSent) {
  // Nothing listens on port 9: each of these stops before connecting.
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"set --to 127.0.0.1:9 --switch 7=00000000", "--switch takes N=PINS with N one of 1, 2, 3, 4, 5, 6, 11 or 12"},
      {"set --to 127.0.0.1:9 --switch 4=0000000", "PINS are eight characters 0, 1 or 2, pin 8 first"},
      {"set --to 127.0.0.1:9 --switch 4=00000003", "PINS are eight characters 0, 1 or 2, pin 8 first"},
      {"set --to 127.0.0.1:9 --switch 4=00000001 --switch 4=00000000", "switch 4 is named twice"},
      {"set --to 127.0.0.1:9 --entrance 5", "--entrance takes a whole number from 6 to 255"},
      {"set --to 127.0.0.1:9 --power-save maybe", "--power-save takes on or off"},
      {"get --to serial:/dev/null --flow rts", "--flow takes hardware, xon-xoff or none"},
      {"get --to lpt:/dev/null --baud 9600", "--baud and --flow are for a serial:PATH target"},
      {"get", "--to is needed"},
      {"set --to 127.0.0.1:9 --codepage PC852", "--codepage \"PC852\" names no single entry of \"No Change\""},
      {"set --to 127.0.0.1:9 --emulation 7", "--emulation \"7\" names no single entry"},
      {"set --to 127.0.0.1:9 --codepage pc437 --double-byte-font ks5601",
       "--codepage cannot go with a double-byte language"},
      {"frobnicate --to 127.0.0.1:9", "unknown command frobnicate"},
      {"set --to 127.0.0.1:9 --load status.STS", "Wrong format files loaded."},
      {"set --to 127.0.0.1:9 --load none.sts", "cannot read the status file none.sts"},
      {"set --to 127.0.0.1:9 --load a.sts --switch 4=00000001",
       "--load takes the switches, settings and power save from the file"},
      {"set --to 127.0.0.1:9 --load a.sts --codepage pc437",
       "--load takes the switches, settings and power save from the file"},
      {"get --to 127.0.0.1:9 --save status.txt", "--save takes a file name ending in .sts"},
      {"send --to 127.0.0.1:9 --hex \"1b zz\"", "\"zz\" is not a hexadecimal value"},
      {"send --to 127.0.0.1:9", "send takes one of --hex TEXT and --bin FILE"},
      {"font --to 127.0.0.1:9", "font takes KS5601, GB2312, BIG5 or SHIFT-JIS"},
  };
  // Status 2, the expected message, and no "cannot connect" show that each case stops before a
  // connection is tried.
  for (const auto& c : cases) {
    const CliRun run = RunPinset(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    EXPECT_EQ(run.output.find("cannot connect"), std::string::npos) << c.arguments;
  }
}

TEST_F(PinsetCli, HelpSaysWhichEndOfThePinsIsPinOne) {
  const CliRun help = RunPinset("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("pin 8 first and pin 1 last"), std::string::npos) << help.output;
}


// The switches of every memory switch as "get" prints them, without the power-save line.
std::string SwitchLines(const std::string& getOutput) { return getOutput.substr(0, getOutput.find("power-save")); }

TEST_F(PinsetCli, AStatusFileSavedFromOnePrinterMakesASecondPrinterEqual) {
  PrinterSimProcess first((dir_ / "first").string());
  PrinterSimProcess second((dir_ / "second").string());
  ASSERT_TRUE(first.Listening() && second.Listening());
  // Switch 1: pins 1, 3 and 6 (a print speed past the list); switch 2: code page 35; switch 3:
  // emulation 4; switch 4: font B; switches 11 and 12 as they are.
  const CliRun set = RunPinset("set --to " + first.Address() +
                               " --switch 1=00100101 --switch 2=00010100 --switch 3=00000011 --switch 4=00000100"
                               " --switch 11=01010101 --switch 12=10000000 --power-save on --entrance 100");
  ASSERT_EQ(set.status, 0) << set.output;
  const std::string file = (dir_ / "shop.sts").string();
  const CliRun saved = RunPinset("get --to " + first.Address() + " --save " + file);
  ASSERT_EQ(saved.status, 0) << saved.output;
  // The saved status file must have this fixed size.
  ASSERT_EQ(fs::file_size(file), 316u);

  // The second printer gets only the file; --load cannot be combined with --switch or setting
  // options, as the usage errors show.
  const CliRun loaded = RunPinset("set --to " + second.Address() + " --load " + file);
  ASSERT_EQ(loaded.status, 0) << loaded.output;
  const CliRun firstNow = RunPinset("get --to " + first.Address());
  const CliRun secondNow = RunPinset("get --to " + second.Address());
  // Switch lines are compared to the first printer as read after the load.
  EXPECT_EQ(SwitchLines(secondNow.output), SwitchLines(firstNow.output));
  EXPECT_NE(secondNow.output.find("\n3 00000011\n"), std::string::npos) << secondNow.output;
  EXPECT_NE(secondNow.output.find("power-save on, entrance 100 s"), std::string::npos) << secondNow.output;
}

TEST_F(PinsetCli, SendWritesTheBytesOfTheTextOrTheFileAsTheyAre) {
  const fs::path state = dir_ / "printer";
  const std::string bin = (dir_ / "command.bin").string();
  // Four raw bytes written with an explicit length, so the tool must send them unchanged.
  std::ofstream(bin, std::ios::binary) << std::string("\x1b\x61\x01\x0a", 4);
  {
    PrinterSimProcess printer(state.string());
    ASSERT_TRUE(printer.Listening());
    // Spaces separate groups, and a longer group is taken two hex digits at a time in either case:
    // 1b, 40, 1B45 01 split as 1B 45 01, and 0a, giving six bytes.
    const CliRun hex = RunPinset("send --to " + printer.Address() + " --hex \"1b 40 1B4501 0a\"");
    EXPECT_EQ(hex.status, 0) << hex.output;
    EXPECT_EQ(hex.output, "sent 6 bytes to " + printer.Address() + "\n");
    const CliRun file = RunPinset("send --to " + printer.Address() + " --bin " + bin);
    EXPECT_EQ(file.status, 0) << file.output;
  }
  const std::vector<uint8_t> wire = TranscriptBytes(state);
  // Each payload must follow the same three bytes directly, with nothing in between.
  EXPECT_TRUE(Contains(wire, {0x1D, 0x49, 0x03, 0x1B, 0x40, 0x1B, 0x45, 0x01, 0x0A})) << "after the ID query";
  EXPECT_TRUE(Contains(wire, {0x1D, 0x49, 0x03, 0x1B, 0x61, 0x01, 0x0A}));
}

// The download is paced as Pinset paces it: 250 chunks 20 ms apart take about 5 s of real time.
TEST_F(PinsetCli, FontBig5SendsTheWholeImageAndThePrinterReportsItsLanguage) {
  const fs::path state = dir_ / "printer";
  size_t before = 0;
  {
    PrinterSimProcess printer(state.string());
    ASSERT_TRUE(printer.Listening());
    ASSERT_EQ(RunPinset("check --to " + printer.Address()).status, 0);
    // The transcript length after check, so the header search below starts past the bytes sent
    // before the font command.
    before = TranscriptBytes(state).size();
    const auto start = std::chrono::steady_clock::now();
    const CliRun font = RunPinset("font BIG5 --to " + printer.Address());
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(font.status, 0) << font.output;
    EXPECT_NE(font.output.find("sent the BIG5 font image (1025807 bytes)"), std::string::npos) << font.output;
    // 250 chunks at 20 ms each give a 5000 ms lower bound.
    EXPECT_GE(ms.count(), 250 * 20) << "a 10 ms wait and a 10 ms tick after each chunk";
    const CliRun info = RunPinset("info --to " + printer.Address());
    EXPECT_NE(info.output.find("font language: BIG5"), std::string::npos) << info.output;
  }
  const std::vector<uint8_t> wire = TranscriptBytes(state);
  const std::vector<uint8_t> header = {0x1C, 0x6C, 0x64, 0x73, 0x58, 0x06, 0xA7, 0x0F, 0, 0, 0, 0, 0, 0x40, 0xFF};
  // Searching only from before keeps earlier traffic from matching the 15-byte header.
  const auto at = std::search(wire.begin() + static_cast<long>(before), wire.end(), header.begin(), header.end());
  ASSERT_NE(at, wire.end());
  // The check before the download is 13 bytes (ESC @, ESC = 1, GS a 0, GS I 3); then the image.
  EXPECT_GE(wire.end() - at, 1025807);
}

}  // namespace
