// Writing the chosen model and port into NV.inf: key order, untouched keys and the refusals.
#include "logoloft/catalogue/SelectionWriter.h"

#include <gtest/gtest.h>

#include "logoloft/catalogue/ModelCatalogue.h"
#include "tests/catalogue/CatalogueFixture.h"

using namespace logoloft;

namespace {

// Fixture whose NV.inf already holds a saved selection, a two-entry printer list and a full set of
// communication keys, each with values unlike those the tests choose, so a key that should stay
// untouched but gets overwritten shows up.
class SelectionWriterTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    PutInf({"[COMMON]", "ModelName=P-8", "ModelType=1", "RECEIPTWIDTH=576",
            "[PRINTERLIST]", "PRINTER01=P-8,015,001,576,010,256,0,1",
            "PRINTER02=Wren-40(2Color),015,004,576,010,256,1,0",
            "[COMMUNICATION]", "INTERFACE=0", "PORTNAME=COM3", "BAUDRATE=57600", "DATABITS=8",
            "PARITY=EVEN", "STOPBITS=1.5", "FLOWCONTROL=1", "USBPORT=NONE", "IP1=1", "IP2=2",
            "IP3=3", "IP4=4", "PORT=1234"});
    // The list is read once here, so entries_ keeps both entries even after a test rewrites the
    // file with empty sections; WriteSelection still finds the model in that case, because it is
    // given this list rather than the file's.
    entries_ = ReadPrinterList(kInfPath);
  }

  // Kind 3 with a port name and a baud rate that the Ethernet test expects to be dropped: PORTNAME
  // comes back as "Ethernet" and BAUDRATE keeps 57600.
  static SelectionChoice EthernetChoice() {
    SelectionChoice choice;
    choice.modelName = "Wren-40(2Color)";
    choice.receiptWidth = "512";
    choice.communication.interfaceKind = 3;
    choice.communication.portName = "ignored for Ethernet";
    choice.communication.baudRate = "2400";
    const int ip[4] = {192, 168, 0, 50};
    std::copy(ip, ip + 4, choice.communication.ip);
    choice.communication.port = 9100;
    return choice;
  }

  std::vector<PrinterEntry> entries_;
};

// Only the model name and width come from the choice. Type 4, memory 256, download maximum 10 and
// hwFlow 1 are copied from PRINTER02's fields "…,004,576,010,256,1,0", so the list entry wins over
// the file's earlier COMMON values.
TEST_F(SelectionWriterTest, EthernetWritesItsKeysAndLeavesTheSerialOnes) {
  ASSERT_EQ(WriteSelection(kInfPath, entries_, EthernetChoice()), SelectionWriteResult::Written);
  const SavedSelection s = ReadSavedSelection(kInfPath);
  EXPECT_EQ(std::tie(s.modelName, s.modelType, s.receiptWidth, s.memorySize, s.downMax, s.hwFlow),
            std::make_tuple(std::string("Wren-40(2Color)"), 4, 512, 256, 10, 1));
  const CommunicationKeys& c = s.communication;
  EXPECT_EQ(c.interfaceKind, 3);
  EXPECT_EQ(c.portName, "Ethernet");
  EXPECT_EQ(std::vector<int>(c.ip, c.ip + 4), (std::vector<int>{192, 168, 0, 50}));
  EXPECT_EQ(c.port, 9100);
  // The serial and USB keys still hold their values from SetUp, because an Ethernet choice does
  // not write them.
  EXPECT_EQ(std::tie(c.baudRate, c.dataBits, c.parity, c.stopBits, c.flowControl, c.usbPort),
            std::make_tuple(std::string("57600"), std::string("8"), std::string("EVEN"),
                            std::string("1.5"), std::string("1"), std::string("NONE")));
}

TEST_F(SelectionWriterTest, KeysAreWrittenInTheirOrder) {
  // With empty sections every written key is appended, so the file shows the order of the writes.
  const struct {
    int interfaceKind;
    const char* expectedCommunication;
  } cases[] = {
      {0, "INTERFACE=0\r\nPORTNAME=COM2\r\nBAUDRATE=9600\r\nPARITY=ODD\r\nDATABITS=8\r\n"
          "STOPBITS=2\r\nFLOWCONTROL=0\r\n"},
      {1, "INTERFACE=1\r\nPORTNAME=COM2\r\n"},
      {2, "INTERFACE=2\r\nPORTNAME=COM2\r\nUSBPORT=\\\\?\\usb#vid\r\n"},
  };
  // Each round rewrites only the two section headers, so the rounds do not see one another's keys.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interfaceKind);
    PutInf({"[COMMON]", "[COMMUNICATION]"});
    SelectionChoice choice{"P-8", "420", {}};
    // The aggregate order is kind, port name, baud, data bits, parity, stop bits, flow, USB port.
    // The expected text writes PARITY before DATABITS, kind 1 writes only two keys, and kind 2
    // adds only USBPORT.
    choice.communication = {c.interfaceKind, "COM2", "9600", "8", "ODD", "2", "0", "\\\\?\\usb#vid"};
    ASSERT_EQ(WriteSelection(kInfPath, entries_, choice), SelectionWriteResult::Written);
    // ModelType 1, MEMORYSIZE 256, DOWNMAX 10 and HWFLOW 0 come from PRINTER01
    // ("…,001,576,010,256,0,1"). The width "420" is written as given, even though no list offers
    // it.
    EXPECT_EQ(InfText(), std::string("[COMMON]\r\nModelName=P-8\r\nModelType=1\r\nRECEIPTWIDTH=420\r\n"
                                     "MEMORYSIZE=256\r\nDOWNMAX=10\r\nHWFLOW=0\r\n"
                                     "[COMMUNICATION]\r\n") +
                             c.expectedCommunication);
  }
}

TEST_F(SelectionWriterTest, RefusalsLeaveTheFileByteForByte) {
  const std::string before = InfText();
  SelectionChoice unknown = EthernetChoice();
  unknown.modelName = "Wren-99";

  // The read-only check comes before the model lookup: the unknown model also gets ReadOnly while
  // the file is read-only.
  sim::SetReadOnly(kInfPath, true);
  EXPECT_EQ(WriteSelection(kInfPath, entries_, EthernetChoice()), SelectionWriteResult::ReadOnly);
  EXPECT_EQ(WriteSelection(kInfPath, entries_, unknown), SelectionWriteResult::ReadOnly);
  EXPECT_EQ(InfText(), before);

  sim::SetReadOnly(kInfPath, false);
  EXPECT_EQ(WriteSelection(kInfPath, entries_, unknown), SelectionWriteResult::UnknownModel);
  EXPECT_EQ(InfText(), before);

  // A failed write must leave the earlier bytes in place, not a partly written file.
  sim::FailWrites(kInfPath, true);
  EXPECT_EQ(WriteSelection(kInfPath, entries_, EthernetChoice()), SelectionWriteResult::WriteFailed);
  sim::FailWrites(kInfPath, false);
  EXPECT_EQ(InfText(), before);

  // A missing file is reported as ReadOnly, and the write does not create it.
  sim::RemoveFile(kInfPath);
  EXPECT_EQ(WriteSelection(kInfPath, entries_, EthernetChoice()), SelectionWriteResult::ReadOnly);
  EXPECT_FALSE(sim::FileText(kInfPath).has_value());
}

// Written maps to an empty text, so a caller can show only the non-empty ones.
TEST(SelectionWriteMessageTest, RefusalsCarryTheProductTexts) {
  EXPECT_STREQ(SelectionWriteMessage(SelectionWriteResult::ReadOnly),
               "Can't Write the inf File! It's Read-only!");
  EXPECT_STREQ(SelectionWriteMessage(SelectionWriteResult::UnknownModel),
               "Error Code 1111 : Changed Printer Information File!");
  EXPECT_STREQ(SelectionWriteMessage(SelectionWriteResult::Written), "");
}

}  // namespace
