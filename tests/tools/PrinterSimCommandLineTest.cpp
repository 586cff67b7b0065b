// printer-sim's own command line: help for a new user, and a clean refusal of what it does not take.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/CliProcess.h"

namespace {

const std::string kPrinterSim = P8_BINARY_DIR "/printer-sim/printer-sim";

TEST(PrinterSimCommandLine, HelpSaysWhatItDoesAndWhereItWrites) {
  for (const char* flag : {"--help", "-h"}) {
    SCOPED_TRACE(flag);
    const CliRun run = RunProgram(kPrinterSim, flag);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.rfind("usage: printer-sim", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("without it"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("current folder"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("port 0"), std::string::npos) << run.output;
  }
  const CliRun wrong = RunProgram(kPrinterSim, "--listen nowhere");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.output.find("printer-sim: --listen takes HOST:PORT"), std::string::npos) << wrong.output;
}

}  // namespace
