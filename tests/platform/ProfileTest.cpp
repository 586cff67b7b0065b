// The private-profile functions on the simulated file store: the Windows rules, case by case.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Profile.h"
#include "platform/sim/SimFiles.h"
#include "tests/platform/SimFixture.h"

namespace {

constexpr const char* kIni = "C:\\P-8\\NV.inf";

class ProfileTest : public SimFixture {
 protected:
  // Returns the buffer as a string. This relies on the call leaving the buffer NUL-terminated
  // whether or not the key is found.
  std::string Read(const char* section, const char* key, const char* defaultValue = "DEF") {
    char buffer[255];
    os::GetPrivateProfileStringA(section, key, defaultValue, buffer, sizeof buffer, kIni);
    return buffer;
  }
};

// Each case is one file text and one lookup. defaultValue is "DEF" unless the case names another.
struct ReadCase {
  const char* name;
  const char* text;
  const char* section;
  const char* key;
  const char* expected;
  const char* defaultValue = "DEF";
};

// Section and key names match in any case, with blanks trimmed. One pair of enclosing quotes is
// removed, and the first '=' splits key from value. CRLF, LF or a bare CR ends a line, and the
// first matching key wins. Only the first section of a name is searched, even when a later one
// holds the key. Lines before any section and lines starting with ';' hold no keys. The default
// loses trailing blanks but keeps leading ones.
const ReadCase kReadCases[] = {
    {"exact names", "[COMMON]\r\nModelType=1\r\n", "COMMON", "ModelType", "1"},
    {"names in any case", "[common]\r\nmodeltype=2\r\n", "Common", "MODELTYPE", "2"},
    {"blanks around names and value", "  [ COMMON ] \r\n\t ModelType \t=  3 \t\r\n", "COMMON",
     "ModelType", "3"},
    {"enclosing quotes removed", "[A]\r\nName=\" a b \"\r\n", "A", "Name", " a b "},
    {"value holding '='", "[A]\r\nK=x=y\r\n", "A", "K", "x=y"},
    {"empty value", "[A]\r\nK=\r\n", "A", "K", ""},
    {"lines ending in LF only", "[A]\nK=lf\n", "A", "K", "lf"},
    {"last line without line end", "[A]\r\nK=end", "A", "K", "end"},
    {"bare CR ends a line", "[s]\rk=1\r\n", "s", "k", "1"},
    {"last line ends in a bare CR", "[COMMON]\r\nModelName=P-8\r", "COMMON", "ModelName", "P-8"},
    {"first of two equal keys", "[A]\r\nK=1\r\nk=2\r\n", "A", "K", "1"},
    {"only the first section of a name is read", "[s]\r\na=1\r\n[S]\r\nk=old\r\n", "s", "k",
     "DEF"},
    {"nor one after other sections", "[A]\r\nX=1\r\n[B]\r\n[a]\r\nK=7\r\n", "A", "K", "DEF"},
    {"missing key", "[A]\r\nOther=1\r\n", "A", "K", "DEF"},
    {"missing section", "[A]\r\nK=1\r\n", "B", "K", "DEF"},
    {"key only in another section", "[A]\r\n[B]\r\nK=1\r\n", "A", "K", "DEF"},
    {"commented-out key", "[A]\r\n;K=1\r\n", "A", "K", "DEF"},
    {"key before any section", "K=1\r\n[A]\r\n", "A", "K", "DEF"},
    {"default loses its trailing spaces", "[A]\r\n", "A", "K", " def", " def  "},
};

TEST_F(ProfileTest, ReadsValuesByTheWindowsRules) {
  for (const ReadCase& c : kReadCases) {
    // Each case replaces the whole file, so no case sees another's text.
    sim::PutTextFile(kIni, c.text);
    EXPECT_EQ(Read(c.section, c.key, c.defaultValue), c.expected) << c.name;
  }
}

TEST_F(ProfileTest, MissingFileGivesTheDefault) {
  EXPECT_EQ(Read("COMMON", "ModelName", "none"), "none");
  // A null default reads as an empty string.
  EXPECT_EQ(Read("COMMON", "ModelName", nullptr), "");
  EXPECT_EQ(os::GetPrivateProfileIntA("COMMON", "DOWNMAX", 12, kIni), 12u);
}

TEST_F(ProfileTest, ValuesAreCutToTheCallersBuffer) {
  std::string longValue(300, 'x');
  sim::PutTextFile(kIni, "[A]\r\nK=" + longValue + "\r\n");
  // Four guard bytes filled with '#' sit past the 255 handed over. They show nothing is written
  // beyond the given size.
  char buffer[255 + 4];
  std::memset(buffer, '#', sizeof buffer);
  // A 300-character value in 255 bytes keeps 254 characters and the NUL, and the result counts the
  // 254 characters.
  EXPECT_EQ(os::GetPrivateProfileStringA("A", "K", "", buffer, 255, kIni), 254u);
  EXPECT_EQ(std::string(buffer), std::string(254, 'x'));
  EXPECT_EQ(std::string(buffer + 255, 4), "####");  // nothing written past the buffer

  // Defaults are cut the same way: size 4 keeps "def" and returns 3.
  EXPECT_EQ(os::GetPrivateProfileStringA("A", "Missing", "default", buffer, 4, kIni), 3u);
  EXPECT_STREQ(buffer, "def");
  // Size 1 leaves room only for the NUL, so 0 characters come back.
  EXPECT_EQ(os::GetPrivateProfileStringA("A", "K", "", buffer, 1, kIni), 0u);
  EXPECT_STREQ(buffer, "");
}

TEST_F(ProfileTest, IntegersAreTheLeadingDecimalDigitsOrTheDefaultWhenEmpty) {
  // The rule is optional blanks and one sign, then decimal digits up to the first other character:
  // "576,010" gives 576. A value with no digits gives 0, not the default. Only an empty value
  // gives the default, and that includes one that is empty once its quotes are removed.
  const struct {
    const char* value;
    int expected;
  } cases[] = {
      {"12", 12}, {"005", 5}, {"-7", -7}, {"  42abc", 42}, {"576,010", 576},
      {"abc", 0}, {"-", 0},   {"+3", 3},  {"+", 0},
      {"0x10", 0},               // ours: how Windows reads "0x" is not known for sure
      {"", -3},   {"\"\"", -3},  // an empty value gives the default
  };
  // The key is asked for as "k" against the file's "K", so each case also checks that names match
  // in any case.
  for (const auto& c : cases) {
    sim::PutTextFile(kIni, std::string("[A]\r\nK=") + c.value + "\r\n");
    EXPECT_EQ(static_cast<int>(os::GetPrivateProfileIntA("A", "k", -3, kIni)), c.expected)
        << "value \"" << c.value << "\"";
  }
  EXPECT_EQ(static_cast<int>(os::GetPrivateProfileIntA("A", "Missing", -3, kIni)), -3);
}

struct KeptKey {
  const char* section;
  const char* key;
  const char* value;
};

// before is the file's whole text, or nothing. after is the whole text expected once the one write
// is done.
struct WriteCase {
  const char* name;
  std::optional<std::string> before;  // nothing: the file does not exist yet
  const char* section;
  const char* key;
  const char* value;
  std::string after;
  std::vector<KeptKey> kept = {};  // other keys, which must read as before
};

// A comment line and two sections with a blank line between them, all ending in CRLF.
const std::string kCatalogue =
    "; model catalogue\r\n"
    "[COMMON]\r\n"
    "ModelName=P-8\r\n"
    "ModelType=1\r\n"
    "\r\n"
    "[COMMUNICATION]\r\n"
    "PORT=9100\r\n";

// A changed key keeps everything before its '=' and gets the value bare. A new key goes after its
// section's last non-blank line, so a trailing comment stays in the section and the blank line
// stays after it. A new section goes at the end. New lines take the file's own line end, and a new
// file gets CRLF. After a last line ending in a bare CR, the new text follows the CR directly and
// the old key still reads back.
const WriteCase kWriteCases[] = {
    {"changes only the key's own value", kCatalogue, "common", "MODELTYPE", "4",
     "; model catalogue\r\n[COMMON]\r\nModelName=P-8\r\nModelType=4\r\n\r\n"
     "[COMMUNICATION]\r\nPORT=9100\r\n"},
    {"adds a key after the last line of its section", kCatalogue, "COMMON", "HWFLOW", "1",
     "; model catalogue\r\n[COMMON]\r\nModelName=P-8\r\nModelType=1\r\nHWFLOW=1\r\n\r\n"
     "[COMMUNICATION]\r\nPORT=9100\r\n"},
    {"adds a section at the end", kCatalogue, "P-8", "RECLINEWIDTH01", "576",
     kCatalogue + "[P-8]\r\nRECLINEWIDTH01=576\r\n"},
    {"keeps the blanks before '='", std::string("[A]\r\n  Key =  old  \r\n"), "A", "key", "new",
     "[A]\r\n  Key =new\r\n"},
    {"empty section", std::string("[A]\r\n[B]\r\n"), "A", "K", "v", "[A]\r\nK=v\r\n[B]\r\n"},
    {"comment closing a section stays in it", std::string("[A]\r\nK=1\r\n;note\r\n\r\n[B]\r\n"), "A",
     "N", "2", "[A]\r\nK=1\r\n;note\r\nN=2\r\n\r\n[B]\r\n"},
    {"LF file gets LF lines", std::string("[A]\nK=1\n"), "A", "N", "2", "[A]\nK=1\nN=2\n"},
    // Our own layout: how Windows lays out this case is not known for sure.
    {"last line without line end", std::string("[A]\r\nK=1"), "A", "N", "2", "[A]\r\nK=1\r\nN=2"},
    {"new section after a last line without line end", std::string("[A]\r\nK=1"), "B", "N", "2",
     "[A]\r\nK=1\r\n[B]\r\nN=2\r\n"},
    {"new file gets CRLF", std::nullopt, "COMMON", "IMAGE", "3", "[COMMON]\r\nIMAGE=3\r\n"},
    {"key after a last line ending in a bare CR", std::string("[COMMON]\r\nModelName=P-8\r"),
     "COMMON", "ModelType", "1", "[COMMON]\r\nModelName=P-8\rModelType=1\r\n",
     {{"COMMON", "ModelName", "P-8"}}},
    {"section after a last line ending in a bare CR", std::string("[COMMON]\r\nModelName=P-8\r"),
     "COMMUNICATION", "PORT", "9100", "[COMMON]\r\nModelName=P-8\r[COMMUNICATION]\r\nPORT=9100\r\n",
     {{"COMMON", "ModelName", "P-8"}}},
    {"key goes to the first section of its name",
     std::string("[s]\r\na=1\r\n[S]\r\nk=old\r\n"), "s", "k", "new",
     "[s]\r\na=1\r\nk=new\r\n[S]\r\nk=old\r\n", {{"s", "a", "1"}}},
};

TEST_F(ProfileTest, WriteChangesOnlyItsOwnLine) {
  for (const WriteCase& c : kWriteCases) {
    // Reset first, because one case needs the file to be absent.
    sim::ResetFiles();
    if (c.before) sim::PutTextFile(kIni, *c.before);
    ASSERT_TRUE(os::WritePrivateProfileStringA(c.section, c.key, c.value, kIni)) << c.name;
    // A file that was never written compares as "<missing>".
    EXPECT_EQ(sim::FileText(kIni).value_or("<missing>"), c.after) << c.name;
    // Read falls back to "DEF", so a key the write did not store fails here.
    EXPECT_EQ(Read(c.section, c.key), c.value) << c.name;
    for (const KeptKey& k : c.kept) EXPECT_EQ(Read(k.section, k.key), k.value) << c.name;
  }
}

TEST_F(ProfileTest, WriteRefusesWhatCannotBeStoredOnOneLine) {
  // Each case either has nothing to write or would break the line layout. The cases are a line
  // break in the value, '=' in the key, ']' in the section, an empty key, a key starting with ';',
  // and a null value or section.
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"COMMON", "ModelName", "P-8\r\n[EVIL]"}, {"COMMON", "Model=Name", "x"},
      {"COM]MON", "ModelName", "x"},            {"COMMON", "", "x"},
      {"COMMON", ";ModelName", "x"},            {"COMMON", "ModelName", nullptr},
      {nullptr, "ModelName", "x"},
  };
  for (const auto& c : cases) {
    sim::PutTextFile(kIni, kCatalogue);
    EXPECT_FALSE(os::WritePrivateProfileStringA(c.section, c.key, c.value, kIni));
    // A refused write leaves the file byte for byte as it was.
    EXPECT_EQ(sim::FileText(kIni), kCatalogue);
  }
}

TEST_F(ProfileTest, WriteFailsAndChangesNothingWhenTheFileCannotBeWritten) {
  sim::PutTextFile(kIni, kCatalogue);
  // A read-only file, and after it writes that fail in the store, must both leave the old text.
  sim::SetReadOnly(kIni, true);
  EXPECT_FALSE(os::WritePrivateProfileStringA("COMMON", "ModelType", "4", kIni));
  EXPECT_EQ(sim::FileText(kIni), kCatalogue);

  sim::SetReadOnly(kIni, false);
  sim::FailWrites(kIni, true);
  EXPECT_FALSE(os::WritePrivateProfileStringA("COMMON", "ModelType", "4", kIni));
  EXPECT_EQ(sim::FileText(kIni), kCatalogue);

  sim::FailWrites(kIni, false);
  // With neither setting on, the same write goes through, so the two failures came from those
  // settings.
  EXPECT_TRUE(os::WritePrivateProfileStringA("COMMON", "ModelType", "4", kIni));
  EXPECT_EQ(os::GetPrivateProfileIntA("COMMON", "MODELTYPE", 0, kIni), 4u);
}

}  // namespace
