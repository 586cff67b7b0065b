// logoloft-cli against a real printer-sim process for the key-code and two-colour flash models:
// download, list, print and delete stored graphics (one or all), with the printouts as PNG receipts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/logoloft/TestBmp.h"
#include "tests/tools/CliProcess.h"
#include "tests/tools/PrinterSimProcess.h"

namespace fs = std::filesystem;

namespace {

// The source tree's catalogue; the flash-model test downloads against a copy because that download
// is expected to leave IMAGE=2 in the catalogue it is given, while the key-code test passes this
// one directly.
const std::string kCatalogue = P8_SOURCE_DIR "/data/NV.inf";

class LogoloftCliKeyCode : public ScratchFolderTest {
 protected:
  LogoloftCliKeyCode() : ScratchFolderTest("logoloft-cli-keycode") {}

  // Counts only the .png files in the printer's prints folder, and returns 0 when the folder does
  // not exist yet; the tests call it after the PrinterSimProcess scope has closed, once the last
  // page has been written.
  int Receipts(const fs::path& state) const {
    int pngs = 0;
    if (!fs::exists(state / "prints")) return 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(state / "prints")) {
      pngs += entry.path().extension() == ".png" ? 1 : 0;
    }
    return pngs;
  }

  // A small two-colour logo: a black bar over a red one, so the 64-byte pieces of the two-colour
  // models over TCP take a few seconds only.
  std::string SmallLogo(const std::string& name, int width) const {
    // Every pixel is overwritten below, so the white fill is never seen; with width 32 the bitmap
    // is 32 x 16, rows 0 to 7 black and rows 8 to 15 red.
    Bitmap bitmap(width, 16, kWhite);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < width; ++x) bitmap.At(x, y) = y < 8 ? kBlack : MakeColour(255, 0, 0);
    }
    const std::vector<uint8_t> bytes = MakeBmp24(bitmap);
    const fs::path path = dir_ / name;
    // Written into the scratch folder under the given name; the returned path is pasted straight
    // into a command line.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
};

TEST_F(LogoloftCliKeyCode, KeyCodeModelDownloadsListsPrintsAndDeletes) {
  const fs::path state = dir_ / "printer";
  {
    PrinterSimProcess printer(state.string());
    ASSERT_TRUE(printer.Listening());
    // The leading space lets this be appended to any command without extra separators.
    const std::string to = " --to " + printer.Address();
    CliRun download = RunCli("download --model Wren-20XM --catalogue " + kCatalogue + to + " " + kSamples +
                             "one-colour.bmp " + kSamples + "two-colour.bmp");
    ASSERT_EQ(download.status, 0) << download.output;
    // Two files given, so the progress text must reach two of two.
    EXPECT_NE(download.output.find("( 2 / 2 )"), std::string::npos) << download.output;
    EXPECT_NE(download.output.find("Image download finished!"), std::string::npos) << download.output;

    CliRun graphics = RunCli("graphics" + to);
    ASSERT_EQ(graphics.status, 0) << graphics.output;
    // The two samples took key codes 00 and 01, in the order the files were named.
    EXPECT_NE(graphics.output.find("key codes: 00 01\n"), std::string::npos) << graphics.output;

    CliRun print = RunCli("print --key 01" + to);
    EXPECT_EQ(print.status, 0) << print.output;

    // --key picks the code explicitly for the one file given, so the list grows to 00 01 A0 rather
    // than taking the next free code.
    CliRun typed = RunCli("download --model Wren-20XM --catalogue " + kCatalogue + to + " --key A0 " +
                          SmallLogo("a.bmp", 32));
    ASSERT_EQ(typed.status, 0) << typed.output;
    EXPECT_NE(RunCli("graphics" + to).output.find("key codes: 00 01 A0\n"), std::string::npos);

    CliRun one = RunCli("delete --key 01" + to);
    EXPECT_EQ(one.status, 0) << one.output;
    EXPECT_NE(one.output.find("deleted NV graphic 01"), std::string::npos) << one.output;
    CliRun left = RunCli("graphics" + to);
    // Deleting 01 removes only that code; 00 and A0 stay in their order.
    EXPECT_NE(left.output.find("key codes: 00 A0\n"), std::string::npos) << left.output;

    CliRun removed = RunCli("delete --all" + to);
    EXPECT_EQ(removed.status, 0) << removed.output;
    CliRun none = RunCli("graphics" + to);
    EXPECT_NE(none.output.find("key codes: none"), std::string::npos) << none.output;
    // After delete --all no codes remain and the free figure is the value expected with nothing
    // stored.
    EXPECT_NE(none.output.find("free NV graphics memory: 262144 bytes"), std::string::npos) << none.output;
  }  // the printer has written its last page once it has ended
  // Only one print command was sent, print --key 01, so exactly one receipt is expected.
  EXPECT_EQ(Receipts(state), 1);
}

// Takes about ten real seconds: 64-byte pieces 500 ms apart.
TEST_F(LogoloftCliKeyCode, TwoColourFlashModelDownloadsAndPrintsInRedAndBlack) {
  const fs::path state = dir_ / "printer";
  const fs::path catalogue = dir_ / "NV.inf";
  fs::copy_file(kCatalogue, catalogue);
  {
    PrinterSimProcess printer(state.string());
    ASSERT_TRUE(printer.Listening());
    const std::string to = " --to " + printer.Address();
    // The model name holds parentheses, so it is single-quoted to reach the command as one word.
    CliRun download = RunCli("download --model 'Wren-40(2Color)' --catalogue " + catalogue.string() + to + " " +
                             SmallLogo("one.bmp", 48) + " " + SmallLogo("two.bmp", 24));
    ASSERT_EQ(download.status, 0) << download.output;
    std::ifstream inf(catalogue);
    const std::string text((std::istreambuf_iterator<char>(inf)), std::istreambuf_iterator<char>());
    // The catalogue copy must record the two logos just downloaded.
    EXPECT_NE(text.find("IMAGE=2"), std::string::npos);

    EXPECT_EQ(RunCli("print --logo 0 --header" + to).status, 0);
    EXPECT_EQ(RunCli("print --logo 1" + to).status, 0);
    CliRun removed = RunCli("delete --all --flash --catalogue " + catalogue.string() + to);
    EXPECT_EQ(removed.status, 0) << removed.output;
  }
  // Two print commands were sent, logo 0 with its header and logo 1, so two receipts.
  EXPECT_EQ(Receipts(state), 2);
}

// Port 9 on the loopback has no listener, so a status of 2 with the option named shows each
// refusal happens before any connection attempt.
TEST_F(LogoloftCliKeyCode, RefusalsBeforeAnythingIsSent) {
  const std::string bmp = kSamples + "one-colour.bmp";
  struct Case {
    std::string arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"download --model P-8 --catalogue " + kCatalogue + " --to 127.0.0.1:9 --key 01 " + bmp, "--key"},
      {"download --model Wren-20XM --catalogue " + kCatalogue + " --to 127.0.0.1:9 --key 01 --key 02 " + bmp, "--key"},
      {"delete --to 127.0.0.1:9", "--all"},
      {"print --to 127.0.0.1:9 --key ABC", "--key"},
      {"print --to 127.0.0.1:9 --logo 78", "--logo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace
