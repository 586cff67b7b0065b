// "Save Status" and "Load Status" as the status dialog calls them: the file dialogs they show, a
// cancel, the name ending refused, files that cannot be written or read, and a round trip.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pinset/app/StatusFileDialogs.h"
#include "platform/os/MessageBox.h"
#include "platform/sim/SimFiles.h"
#include "platform/sim/SimMessageBoxes.h"
#include "platform/sim/SimReset.h"
#include "ui/headless/HeadlessDialog.h"

using namespace pinset;

namespace {

// Builds, on first call only, the template of a plain captioned dialog that owns the file dialogs,
// so they get a parent without the status dialog itself.
const ui::DialogTemplate& OwnerTemplate() {
  static const ui::DialogTemplate t = [] {
    ui::DialogTemplate d;
    d.id = 130;
    d.symbol = "IDD_TEST_OWNER";
    d.caption = "Printer Status";
    return d;
  }();
  return t;
}

class StatusFileDialogsTest : public ::testing::Test {
 public:
  // Resetting the simulation first gives each test an empty file system and no message boxes; the
  // record then gets marks in the rows of switch 1 and switch 4, so a round trip shows which rows
  // the file keeps.
  void SetUp() override {
    sim::ResetAll();
    host.Start();
    record.switches.rows[0][1] = 1;
    record.switches.rows[3][1] = 2;  // switch 4: not kept by the file
    record.entranceTime = 60;
  }
  // An empty answer queues nothing for the file dialog, which the cancel test expects to act as
  // Cancel.
  bool Save(const std::string& answer) {
    if (!answer.empty()) host.Script().fileAnswers.push_back({answer});
    // The record is handed over through a counting callback, so a test can tell whether saving
    // ever asked for it: a cancelled save must not.
    return SaveStatusWithDialog(host, [this] {
      ++recordsTaken;
      return record;
    });
  }
  std::optional<StatusRecord> Load(const std::string& answer) {
    if (!answer.empty()) host.Script().fileAnswers.push_back({answer});
    return LoadStatusWithDialog(host);
  }
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const sim::MessageBoxRecord& r : sim::MessageBoxes()) texts.push_back(r.text);
    return texts;
  }

  ui::Dialog owner{OwnerTemplate()};
  ui::HeadlessDialog host{owner};
  StatusRecord record;
  int recordsTaken = 0;
};

TEST_F(StatusFileDialogsTest, SaveThenLoadGivesTheKeptRowsBack) {
  ASSERT_TRUE(Save("C:\\P-8\\shop.sts"));
  const ui::FileDialogRequest& save = host.Script().fileRequests.back();
  EXPECT_TRUE(save.save);
  EXPECT_EQ(save.title, "Save current status");
  EXPECT_EQ(save.fileName, "Noname.sts");
  EXPECT_EQ(save.filter, "Status Files (*.sts)|*.sts|");
  // The size of a written status file is fixed; the refusal test below gives its files the same
  // 316 bytes.
  EXPECT_EQ(sim::FileBytes("C:\\P-8\\shop.sts")->size(), 316u);

  const std::optional<StatusRecord> loaded = Load("C:\\P-8\\shop.sts");
  const ui::FileDialogRequest& load = host.Script().fileRequests.back();
  EXPECT_FALSE(load.save);
  EXPECT_EQ(load.title, "Load saved status");
  EXPECT_EQ(load.fileName, "*.sts");
  EXPECT_TRUE(load.fileMustExist);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->switches.rows[0], record.switches.rows[0]);
  EXPECT_EQ(loaded->switches.rows[3][1], 0) << "the slot of switch 4 is zeros";
  EXPECT_EQ(loaded->entranceTime, 60);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StatusFileDialogsTest, CancelledDialogsDoNothingAndTakeNoRecord) {
  EXPECT_FALSE(Save(""));
  EXPECT_EQ(recordsTaken, 0);
  EXPECT_FALSE(Load("").has_value());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StatusFileDialogsTest, RefusalsAndFailuresAreToldAndChangeNothing) {
  // Both files exist with the full 316 bytes, so each refusal comes from the name's ending or the
  // failed write, not from a missing or short file.
  sim::PutFile("C:\\P-8\\STATUS.STS", std::vector<uint8_t>(316, 1));
  sim::PutFile("C:\\P-8\\old.sts", std::vector<uint8_t>(316, 7));
  sim::FailWrites("C:\\P-8\\old.sts", true);
  // Each case pairs an action with the single warning it must raise.
  const struct {
    const char* name;
    std::function<bool(StatusFileDialogsTest&)> act;  // true when it did what it should not
    std::string message;
  } cases[] = {
      {"upper-case ending", [](StatusFileDialogsTest& t) { return t.Load("C:\\P-8\\STATUS.STS").has_value(); },
       "Wrong format files loaded."},
      {"missing file", [](StatusFileDialogsTest& t) { return t.Load("C:\\P-8\\gone.sts").has_value(); },
       "Can't open the status file.\nC:\\P-8\\gone.sts"},
      {"file that cannot be written", [](StatusFileDialogsTest& t) { return t.Save("C:\\P-8\\old.sts"); },
       "Can't write the status file.\nC:\\P-8\\old.sts"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so the check below sees only that case's own message.
    sim::ResetMessageBoxes();
    EXPECT_FALSE(c.act(*this)) << c.name;
    ASSERT_EQ(Messages(), (std::vector<std::string>{c.message})) << c.name;
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "Warning");
    EXPECT_EQ(sim::MessageBoxes()[0].type, os::kMbOk | os::kMbIconExclamation);
  }
  // The failed save must leave the file's earlier 316 bytes of 7 unchanged.
  EXPECT_EQ(sim::FileBytes("C:\\P-8\\old.sts"), std::vector<uint8_t>(316, 7)) << "the old file is whole";
}

}  // namespace
