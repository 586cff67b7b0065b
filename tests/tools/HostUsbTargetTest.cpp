// Both host tools on USB printer-class devices: usb:PATH through the USB port (a plain file stands
// in for /dev/usb/lp0 and holds what was written), one-line errors for a device that cannot be
// opened, and `ports` listing a fixture folder laid out as /dev and /sys are.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "tests/tools/CliProcess.h"

namespace {

// The second host tool, checked beside kCli in the error and ports tests.
const std::string kPinsetCli = P8_BINARY_DIR "/tools/pinset-cli/pinset-cli";

// The scratch folder is named after "host-usb"; every helper takes names relative to it.
class HostUsbTarget : public ScratchFolderTest {
 protected:
  HostUsbTarget() : ScratchFolderTest("host-usb") {}
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    // Parent folders are created first, so nested names such as "sys/class/tty/ttyS0/type" can be
    // written in one call.
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::ofstream(Path(name)) << text;
  }
  // The whole file in binary, so the comparisons are byte for byte.
  std::vector<char> Bytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A printer-class device `lpN` whose USB device has these ids, as sysfs shows it.
  void AddUsbPrinter(const std::string& lp, const std::string& usbDevice, const std::string& vendor,
                     const std::string& product) const {
    // The device node, id files ending in a newline as sysfs writes them, an interface folder
    // holding usbmisc, and a class entry whose relative "device" link climbs three levels from
    // sys/class/usbmisc/lpN back to sys and down to that interface.
    Write("dev/usb/" + lp, "");
    Write("sys/devices/pci0/usb1/" + usbDevice + "/idVendor", vendor + "\n");
    Write("sys/devices/pci0/usb1/" + usbDevice + "/idProduct", product + "\n");
    std::filesystem::create_directories(dir_ / ("sys/devices/pci0/usb1/" + usbDevice + "/" + usbDevice + ":1.0/usbmisc"));
    std::filesystem::create_directories(dir_ / ("sys/class/usbmisc/" + lp));
    std::filesystem::create_symlink("../../../devices/pci0/usb1/" + usbDevice + "/" + usbDevice + ":1.0",
                                    dir_ / ("sys/class/usbmisc/" + lp + "/device"));
  }
};

TEST_F(HostUsbTarget, SendWritesTheFileThroughTheUsbPort) {
  std::string data;
  // 3000 bytes cycling A to Z.
  for (int i = 0; i < 3000; ++i) data += static_cast<char>('A' + i % 26);
  Write("logo.prn", data);
  Write("printer.out", "x");  // a device is there before it is opened
  const CliRun send = RunCli("send " + Path("logo.prn") + " --to usb:" + Path("printer.out"));
  ASSERT_EQ(send.status, 0) << send.output;
  // Equality also shows the "x" placed in the file beforehand was overwritten, not kept in front.
  EXPECT_EQ(Bytes("printer.out"), Bytes("logo.prn"));
}

TEST_F(HostUsbTarget, DevicesThatCannotBeOpenedSayWhyInOneLine) {
  Write("held", "x");
  // Holding an exclusive flock on a second descriptor is what makes "held" report busy; the lock
  // stays until close at the end.
  const int holder = open(Path("held").c_str(), O_RDWR);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  const struct {
    std::string program, command, device, cause;
  } cases[] = {
      {kCli, "send " + Path("held"), "missing", "missing (no such device)"},
      {kCli, "send " + Path("held"), "held", "busy (another program has it open)"},
      {kPinsetCli, "check", "missing", "missing (no such device)"},
      {kPinsetCli, "check", "held", "busy (another program has it open)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program + " " + c.device);
    const CliRun run = RunProgram(c.program, c.command + " --to usb:" + Path(c.device));
    EXPECT_EQ(run.status, 1);
    const std::string tool = c.program == kCli ? "logoloft-cli" : "pinset-cli";
    // The whole output must be this one line: tool name, device path, then the cause.
    EXPECT_EQ(run.output, tool + ": cannot open USB printer device " + Path(c.device) + ": " + c.cause + "\n");
  }
  close(holder);
}

TEST_F(HostUsbTarget, PortsListsTheDevicesPresentAsEachProgramNamesThem) {
  // Not every fixture entry may be listed: ttyS1 (type 0), the ttyUSB with the oversized number
  // and lp1 are all absent from the expected output below.
  Write("dev/ttyS0", "");
  Write("sys/class/tty/ttyS0/type", "4\n");  // a 16550A the kernel found
  Write("dev/ttyS1", "");
  Write("sys/class/tty/ttyS1/type", "0\n");  // no UART at that address
  Write("dev/ttyUSB0", "");
  Write("dev/ttyUSB99999999999999999999", "");  // a number no device has: not listed
  Write("dev/lp0", "");
  AddUsbPrinter("lp0", "1-1", "2f1a", "001f");
  AddUsbPrinter("lp1", "1-2", "04b8", "0202");  // another maker's printer
  // Upper-case ids are still listed, and appear lower-case in the device name built below.
  AddUsbPrinter("lp2", "1-3", "2F1A", "001D");
  const std::string p8 = "\\\\?\\usb#vid_2f1a&pid_001f#lp0#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
  const std::string wren = "\\\\?\\usb#vid_2f1a&pid_001d#lp2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
  // Serial entries come before parallel, and both tools share these lines.
  const std::string devices = "serial  " + Path("dev/ttyS0") + "  --to serial:" + Path("dev/ttyS0") + "\n" +
                              "serial  " + Path("dev/ttyUSB0") + "  --to serial:" + Path("dev/ttyUSB0") + "\n" +
                              "parallel  " + Path("dev/lp0") + "  --to lpt:" + Path("dev/lp0") + "\n";

  const CliRun logoloft = RunCli("ports --root " + dir_.string());
  EXPECT_EQ(logoloft.status, 0);
  // logoloft-cli numbers the USB entries USB001 and USB002 in the order found.
  EXPECT_EQ(logoloft.output, devices + "usb  USB001: " + p8 + "  --to usb:" + Path("dev/usb/lp0") + "\n" +
                                 "usb  USB002: " + wren + "  --to usb:" + Path("dev/usb/lp2") + "\n");

  const CliRun pinset = RunProgram(kPinsetCli, "ports --root " + dir_.string());
  EXPECT_EQ(pinset.status, 0);
  // pinset-cli names the same two entries "P-8" and "20XM" instead of numbering them.
  EXPECT_EQ(pinset.output, devices + "usb  P-8:" + p8 + "  --to usb:" + Path("dev/usb/lp0") + "\n" +
                               "usb  20XM:" + wren + "  --to usb:" + Path("dev/usb/lp2") + "\n");

  // A root that does not exist gives only this line; the status is not checked here.
  const CliRun empty = RunCli("ports --root " + Path("nothing"));
  EXPECT_EQ(empty.output, "no serial, parallel or USB printer devices found\n");
}

}  // namespace
