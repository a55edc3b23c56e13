// SPDX-License-Identifier: GPL-3.0-or-later
// Where the installed files are looked for: beside the executable, relative to it, then in the
// desktop's data folders.
#include "app/InstallDirs.h"

#include <gtest/gtest.h>

TEST(InstallDirs, SearchOrderAndTheDesktopDefaults) {
    struct Case {
        const char* name;
        CInstallEnvironment env;
        QStringList expected;
    };
    const Case cases[] = {
        {"defaults",
         {"/opt/x/bin", "", "", "/home/u"},
         {"/opt/x/bin", "/opt/x/share/vesk", "/home/u/.local/share/vesk", "/usr/local/share/vesk",
          "/usr/share/vesk"}},
        {"variables set",
         {"/opt/x/bin", "/d/home", "/a:/b/", "/home/u"},
         {"/opt/x/bin", "/opt/x/share/vesk", "/d/home/vesk", "/a/vesk", "/b/vesk"}},
        {"relative and empty entries skipped, repeats dropped",
         {"/usr/bin", "rel", "::rel/x:/usr/share:/usr/share", ""},
         {"/usr/bin", "/usr/share/vesk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InstalledFileDirs(c.env, "../share/vesk", "vesk"), c.expected);
    }
}
