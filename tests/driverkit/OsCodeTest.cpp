// The operating system code and the module it selects.
#include <gtest/gtest.h>

#include "driverkit/OsCode.h"
#include "platform/sim/SimSystem.h"
#include "tests/platform/SimFixture.h"

namespace {

using namespace driverkit;
using OsCodeTest = SimFixture;

// Windows 8 and 10 map back to 2004, the code of Windows 2000, so they take the Sweeper5 path.
// Only 2007 and 2009 use the NT6 module, and 2000 to 2003 are not supported for removal.
TEST_F(OsCodeTest, EachSystemHasItsCodeAndModule) {
  struct Case {
    uint32_t version;
    int code;
    bool nt6Module;
    bool supported;
  };
  const Case cases[] = {
      {sim::kWindows95, 2000, false, false},    {sim::kWindows98, 2001, false, false},
      {sim::kWindowsMe, 2002, false, false},    {sim::kWindowsNt4, 2003, false, false},
      {sim::kWindows2000, 2004, false, true},   {sim::kWindowsXp, 2005, false, true},
      {sim::kWindows2003, 2006, false, true},   {sim::kWindowsVista, 2007, true, true},
      {sim::kWindows7, 2009, true, true},       {sim::kWindows8, 2004, false, true},
      {sim::kWindows10, 2004, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    sim::SetWindowsVersion(c.version);
    EXPECT_EQ(OsCode(), c.code);
    // Both checks are fed the code OsCode returned, so a wrong code fails all three expectations.
    EXPECT_EQ(UsesNt6Module(OsCode()), c.nt6Module);
    EXPECT_EQ(IsSupportedForRemoval(OsCode()), c.supported);
  }
}

}  // namespace
