// The host implementation's files and profile functions on real files in a temporary folder.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/os/Files.h"
#include "platform/os/Profile.h"

namespace {

// Gives each test a fresh folder from mkdtemp with NV.inf as its profile path, and removes the
// folder's entries and then the folder itself afterwards.
class PosixFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array, not a string
    // literal.
    char pattern[] = "/tmp/p8-posix-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ini_ = folder_ + "/NV.inf";
  }
  void TearDown() override {
    // Unlinks the top-level entries first, because rmdir only removes an empty folder.
    for (const std::string& name : Entries()) ::unlink((folder_ + "/" + name).c_str());
    ::rmdir(folder_.c_str());
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder_.c_str());
    // If opendir fails, the loop never runs and the list is empty; readdir's order is unspecified,
    // so the tests compare only lists with a single name.
    while (dirent* entry = dir ? ::readdir(dir) : nullptr) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    if (dir) ::closedir(dir);
    return names;
  }
  std::string Text(const std::string& path) const {
    std::vector<uint8_t> bytes;
    // A failed read is recorded without stopping the test, and the empty text it leaves also fails
    // the caller's comparison.
    EXPECT_TRUE(os::ReadWholeFile(path.c_str(), bytes));
    return std::string(bytes.begin(), bytes.end());
  }
  void Put(const std::string& path, const std::string& text) {
    ASSERT_TRUE(os::WriteWholeFile(path.c_str(), std::vector<uint8_t>(text.begin(), text.end())));
  }
  std::string folder_;
  std::string ini_;
};

TEST_F(PosixFilesTest, ProfileWritesChangeOneLineOfARealFile) {
  ASSERT_TRUE(os::WritePrivateProfileStringA("COMMON", "ModelType", "1", ini_.c_str()));
  ASSERT_TRUE(os::WritePrivateProfileStringA("COMMUNICATION", "PORT", "9100", ini_.c_str()));
  // Section and key names match regardless of case, so this write replaces ModelType's value in
  // its existing line, keeping that line's spelling, the order of the sections and the CR LF
  // endings.
  ASSERT_TRUE(os::WritePrivateProfileStringA("common", "MODELTYPE", "4", ini_.c_str()));
  EXPECT_EQ(Text(ini_), "[COMMON]\r\nModelType=4\r\n[COMMUNICATION]\r\nPORT=9100\r\n");
  EXPECT_EQ(os::GetPrivateProfileIntA("COMMUNICATION", "port", 0, ini_.c_str()), 9100u);
  char buffer[255];
  // A key that is missing from an existing section makes the call copy the default value.
  os::GetPrivateProfileStringA("COMMON", "ModelName", "none", buffer, sizeof buffer, ini_.c_str());
  EXPECT_STREQ(buffer, "none");
  // The single entry shows that the writes left no temporary file in the folder.
  EXPECT_EQ(Entries(), std::vector<std::string>{"NV.inf"});  // no temporary file left behind
}

TEST_F(PosixFilesTest, ReadOnlyFilesAreNeitherRewrittenNorReplaced) {
  Put(ini_, "[COMMON]\r\nModelType=1\r\n");
  EXPECT_EQ(os::GetFileAttributesA(ini_.c_str()), os::kFileAttributeNormal);
  EXPECT_EQ(os::GetFileAttributesA(folder_.c_str()) & os::kFileAttributeDirectory,
            os::kFileAttributeDirectory);
  EXPECT_EQ(os::GetFileAttributesA((folder_ + "/missing").c_str()), os::kInvalidFileAttributes);

  // Mode 0444 shows up as the read-only attribute, and both kinds of write must then fail and
  // leave the text as it was.
  ASSERT_EQ(::chmod(ini_.c_str(), 0444), 0);
  EXPECT_EQ(os::GetFileAttributesA(ini_.c_str()) & os::kFileAttributeReadOnly,
            os::kFileAttributeReadOnly);
  EXPECT_FALSE(os::WritePrivateProfileStringA("COMMON", "ModelType", "4", ini_.c_str()));
  EXPECT_FALSE(os::WriteWholeFile(ini_.c_str(), {'x'}));
  EXPECT_EQ(Text(ini_), "[COMMON]\r\nModelType=1\r\n");
}

TEST_F(PosixFilesTest, WholeFileWritesReplaceTheContentAndKeepThePermissions) {
  std::string path = folder_ + "/a.sts";
  Put(path, "old content");
  // The later whole-file write must keep this 0640 mode, as the stat check below verifies.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  Put(path, "new");
  EXPECT_EQ(Text(path), "new");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_FALSE(os::WriteWholeFile((folder_ + "/no-such-folder/a.sts").c_str(), {'x'}));
  std::vector<uint8_t> bytes{'z'};
  // A failed read empties the vector rather than leaving the 'z' it held.
  EXPECT_FALSE(os::ReadWholeFile((folder_ + "/missing").c_str(), bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.sts"});
}

TEST_F(PosixFilesTest, AFileStartIsReadFromPlainFilesOnlyAndNeverWaits) {
  const std::string path = folder_ + "/long.sts";
  Put(path, std::string(1000, 'x') + "tail");
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(os::ReadFileStart(path.c_str(), 316, bytes));
  EXPECT_EQ(bytes, std::vector<uint8_t>(316, 'x'));
  // The count is only a limit: asking for 5000 bytes returns all 1004 (the 1000 x's plus "tail").
  ASSERT_TRUE(os::ReadFileStart(path.c_str(), 5000, bytes));
  EXPECT_EQ(bytes.size(), 1004u);
  // A pipe without a writer would hold an ordinary open for ever.
  const std::string pipe = folder_ + "/pipe.sts";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // A FIFO is not a plain file, so the call refuses it at once instead of blocking, and it empties
  // the bytes.
  EXPECT_FALSE(os::ReadFileStart(pipe.c_str(), 316, bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(os::ReadFileStart((folder_ + "/missing").c_str(), 316, bytes));
}

}  // namespace
