// The uninstaller's committed resource script is the one its window's description writes.
#include <gtest/gtest.h>

#include "tests/fixtures/CommittedFile.h"
#include "ui/RcScript.h"
#include "uninstaller/UninstallerTemplate.h"

namespace {

TEST(UninstallerResourceScriptTest, CommittedDialogsMatchTheDescriptions) {
  ExpectCommittedFileIsCurrent("uninstaller/win32/DriveclearDialogs.rc",
                               ui::DialogResourceScript(uninstaller::UninstallerDialogTemplates()));
}

}  // namespace
