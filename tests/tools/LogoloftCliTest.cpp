// logoloft-cli as a user runs it: the bytes it writes equal the download items' .prn contents, bad
// input names the file and leaves nothing behind, usage errors print the usage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "logoloft/conversion/LogoImage.h"
#include "logoloft/download/PrnFile.h"
#include "platform/sim/SimFiles.h"
#include "tests/tools/CliProcess.h"

using namespace logoloft;

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a file that cannot be opened yields an empty vector rather than
// an error.
std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LogoloftCli : public ScratchFolderTest {
 protected:
  LogoloftCli() : ScratchFolderTest("logoloft-cli") {}

  // What the download items of these samples hold as a .prn file, built in this process.
  std::vector<uint8_t> ExpectedPrn(int modelType, int width, ColourChoice choice,
                                   const std::vector<std::string>& samples) {
    sim::ResetFiles();
    std::vector<LogoImage> logos;
    for (size_t i = 0; i < samples.size(); ++i) {
      const std::string path = "C:\\logos\\" + samples[i];
      sim::PutFile(path, ReadFile(kSamples + samples[i]));
      // Logo numbers start at 1 and follow the order of the samples, matching the order the CLI is
      // given the files.
      auto logo = LoadLogoImage(static_cast<uint8_t>(i + 1), path, 0, 100, 100, choice, width);
      EXPECT_TRUE(logo.has_value()) << samples[i];
      // A load failure is reported but the logo is skipped, so the expected bytes then differ and
      // the comparison fails too.
      if (logo) logos.push_back(*logo);
    }
    ItemBuildSettings settings;
    settings.modelType = modelType;
    settings.lineWidth = width;
    settings.colours = MakeConversionColours(0, choice, false);
    // Same model type and width as the CLI run; the colour choice passed in is the CLI's default,
    // since the command gives no colour option.
    ItemBuildResult built = BuildDownloadItems(logos, settings);
    EXPECT_TRUE(built.ok());
    PrnContentsResult contents = PrnContents(modelType, built.items);
    EXPECT_TRUE(contents.ok());
    return contents.bytes;
  }
};

// Model types 0, 1, 2 and 4 are each built; type 3 is refused, as the refusal tests below check.
TEST_F(LogoloftCli, PrnWritesTheDownloadItemsWithTheWindowDefaults) {
  struct Case {
    int modelType;
    ColourChoice defaultChoice;  // Not Used for one-colour thermal, Red otherwise
  };
  for (const Case& c : {Case{0, ColourChoice::Red}, Case{1, ColourChoice::NotUsed},
                        Case{2, ColourChoice::Red}, Case{4, ColourChoice::Red}}) {
    SCOPED_TRACE(c.modelType);
    const fs::path out = dir_ / ("type" + std::to_string(c.modelType) + ".prn");
    CliRun run = RunCli("prn --model-type " + std::to_string(c.modelType) + " --width 256 -o " +
                        out.string() + " " + kSamples + "one-colour.bmp " + kSamples +
                        "two-colour.bmp");
    ASSERT_EQ(run.status, 0) << run.output;
    // Byte-for-byte equality between the file the CLI wrote and the .prn built here from the same
    // two samples at width 256.
    EXPECT_EQ(ReadFile(out),
              ExpectedPrn(c.modelType, 256, c.defaultChoice, {"one-colour.bmp", "two-colour.bmp"}));
  }
}

TEST_F(LogoloftCli, RefusalsNameTheCauseAndWriteNothing) {
  // A text file with a .bmp name, so the loader rather than the file name decides that it is not a
  // bitmap.
  std::ofstream(dir_ / "not-a-bitmap.bmp") << "this is text, not a bitmap";
  const std::string good = kSamples + "one-colour.bmp";
  const std::string bad = (dir_ / "not-a-bitmap.bmp").string();
  struct Case {
    std::string arguments;
    std::string message;
  };
  // Four causes: an unloadable bitmap, a missing file, a folder in place of a file, and an
  // unsupported model type; in each a good file comes first, so one bad input refuses the whole
  // run.
  const std::vector<Case> cases = {
      // A file that is not a bitmap and one that is not there are told apart.
      {"--model-type 1 --width 576 " + good + " " + bad,
       "logoloft-cli: " + bad + ": not a Windows bitmap that can be loaded (Failed to load image file!)"},
      {"--model-type 1 --width 576 " + good + " " + dir_.string() + "/missing.bmp",
       "logoloft-cli: " + dir_.string() + "/missing.bmp: no such file\n"},
      {"--model-type 1 --width 576 " + good + " " + dir_.string(),
       "logoloft-cli: " + dir_.string() + ": is a folder, not a file\n"},
      {"--model-type 3 --width 576 " + good, "Not Support Printer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const fs::path out = dir_ / "out.prn";
    CliRun run = RunCli("prn -o " + out.string() + " " + c.arguments);
    // Status 1 with no output file shows a refusal writes nothing, not even a partial .prn.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(out));
  }
}

// The refusal of model type 3 must leave the earlier file byte for byte as it was.
TEST_F(LogoloftCli, AFailedSaveKeepsTheFileThatWasThere) {
  const fs::path out = dir_ / "kept.prn";
  std::ofstream(out) << "earlier contents";
  CliRun run = RunCli("prn --model-type 3 --width 576 -o " + out.string() + " " + kSamples +
                      "one-colour.bmp");
  EXPECT_EQ(run.status, 1);
  const std::vector<uint8_t> kept = ReadFile(out);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "earlier contents");
}

TEST_F(LogoloftCli, HelpPrintsTheUsageAndSucceeds) {
  const struct {
    const char* arguments;
    const char* part;  // something the usage asked for holds
  } cases[] = {
      {"--help", "data/NV.inf"},
      {"-h", "model types"},
      {"prn --help", "--width W"},
      {"show -h", "--transformed"},
      {"download --help", "NV.inf shipped with the program"},
      {"graphics --help", "free capacity"},
      {"delete --help", "--key KC | --all"},
      {"print --help", "--select TEXT"},
      {"send --help", "FILE.prn"},
      {"download --model P-8 --help", "download --model NAME"},
  };
  // Each help form exits 0 and the output must start with the usage (rfind at 0 is a prefix
  // check); the last case shows --help still wins after other options.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.rfind("usage:\n", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(c.part), std::string::npos) << run.output;
  }
}

// Each of these exits with status 2 and prints the usage, from an empty command line to option
// values the parser rejects.
TEST_F(LogoloftCli, UsageErrorsPrintTheUsage) {
  for (const std::string& arguments :
       {std::string(""), std::string("frobnicate"), std::string("prn --width 576 -o x.prn a.bmp"),
        std::string("prn --model-type 1 --width 576 --colour purple -o x.prn a.bmp"),
        std::string("prn --model-type 1 --width 576 --threshold 361 -o x.prn a.bmp"),
        std::string("show a.bmp"), std::string("send x.prn --to localhost"),
        std::string("download --to 127.0.0.1:9100 a.bmp"),
        std::string("download --model P-8 --to 127.0.0.1:9100"),
        std::string("print --to 127.0.0.1:9100 --select 1 --all"),
        std::string("print --to 127.0.0.1:9100 --quality 4")}) {
    SCOPED_TRACE(arguments);
    CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage:"), std::string::npos) << run.output;
  }
}

TEST_F(LogoloftCli, ShowWritesTheLogoAsLoadedOrAsFitted) {
  // one-colour.bmp is 384 x 96: fitted to 192 dots it is 192 x 48.
  struct Case {
    std::string options;
    std::string size;
  };
  // With no options or with --transformed alone the size is unchanged; only --width 192 halves 384
  // x 96 to 192 x 48.
  for (const Case& c : {Case{"", "384 x 96"}, Case{"--transformed --width 192", "192 x 48"},
                        Case{"--transformed", "384 x 96"}}) {
    SCOPED_TRACE(c.options);
    const fs::path out = dir_ / "shown.png";
    CliRun run = RunCli("show " + kSamples + "one-colour.bmp -o " + out.string() + " " + c.options);
    // No .part file may remain beside the output once show has finished.
    EXPECT_FALSE(fs::exists(dir_ / "shown.png.part"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(c.size), std::string::npos) << run.output;
    const std::vector<uint8_t> png = ReadFile(out);
    ASSERT_GT(png.size(), 8u);
    // Bytes 1 to 3 of a PNG signature spell PNG, which is enough to tell a PNG was written.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  }
  // A PNG that cannot be written names the file asked for, not the one written on the way.
  const std::string unwritable = (dir_ / "no-such-folder" / "x.png").string();
  CliRun run = RunCli("show " + kSamples + "one-colour.bmp -o " + unwritable);
  EXPECT_EQ(run.status, 1);
  // The message names x.png as asked and carries the system's cause text.
  EXPECT_EQ(run.output, "logoloft-cli: " + unwritable + ": cannot be created: No such file or directory\n");
}

}  // namespace
