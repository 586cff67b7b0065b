// The entries of the printer setting page's five lists.
#include "pinset/protocol/SettingLists.h"

namespace pinset {

// Position p writes code-page value p - 1 into switch 2. For example, "PC437" at 1 writes 0 and
// "WPC1250 (Czech)" at 37 writes 36, so the 38 entries fit in six pins.
const std::vector<std::string> kCodePageList = {
    "No Change",
    "PC437 (USA: Standard Europe)",
    "Katakana",
    "PC850 (Multilingual)",
    "PC860 (Portugues)",
    "PC863 (Canadian-French)",
    "PC865 (Nordic)",
    "WPC1252 (Lantin 1)",
    "PC866 (Cyrillic #2)",
    "PC852 (Latin 2)",
    "PC858 (Euro)",
    "PC862 (Hebrew DOS code)",
    "PC864 (Arabic)",
    "Thai character code 42",
    "WPC1253 (Greek)",
    "WPC1254 (Turkish)",
    "WPC1257 (Baltic)",
    "Farsi",
    "WPC1251 (Cyrillic)",
    "PC737 (Greek)",
    "PC775 (Baltic)",
    "Thai character code 14",
    "Hebrew Old code",
    "WPC1255 (Hebrew)",
    "Thai character code 11",
    "Thai character code 18",
    "PC855 (Cyrillic)",
    "PC857 (Turkish)",
    "PC928 (Greek)",
    "Thai character code 16",
    "WPC1256 (ARB)",
    "WPC1258 (Vietnam)",
    "Khmer (Cambodia)",
    "PC852 (MSAN)",
    "PC864 (CASIO)",
    "PC865/PC1252 (ADC)",
    "PC866 (DTK)",
    "WPC1250 (Czech)",
};

// WriteTwoPins maps positions 1 to 3 to pins 1.1 and 1.2 as Off/Off, On/Off and Off/On.
const std::vector<std::string> kPrintSpeedList = {"No Change", "Print speed 3 [Default]", "Print speed 2",
                                                  "Print speed 1"};

// The same two-pin mapping applies, on pins 4.3 and 4.4.
const std::vector<std::string> kSingleByteFontList = {"No Chnage", "Font A (12x24)", "Font B (9x17)",
                                                      "Font C (9x24)"};

// Positions 2 to 5 start a font download. GB2312 and BIG5 both write font group 2 and differ only
// in the font code returned.
const std::vector<std::string> kDoubleByteFontList = {"No Change",
                                                      "[Single Byte Font]",
                                                      "KS5601(Korean)",
                                                      "GB2312(Simplified Chinese)",
                                                      "BIG5(Traditional Chinese)",
                                                      "SHIFT-JIS(Japanese)"};

// Positions 1 to 5 write pins 3.1 to 3.3 as the binary of position - 1, with pin 3.1 as bit 0.
// Emulation 5 is pin 3.3 alone.
const std::vector<std::string> kEmulationList = {"No Change",   "Emulation 1 [Default]", "Emulation 2",
                                                 "Emulation 3", "Emulation 4",           "Emulation 5"};

}  // namespace pinset
