// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's installed files are looked for: beside the executable, at their installed
// place relative to it (so that an installed tree can be moved), then in the desktop's data
// folders (XDG_DATA_HOME, then each of XDG_DATA_DIRS).

#include <QString>
#include <QStringList>

struct CInstallEnvironment {
    QString exeDir;   // the folder of the running executable
    QString dataHome; // XDG_DATA_HOME; empty when unset
    QString dataDirs; // XDG_DATA_DIRS, folders separated by ':'; empty when unset
    QString home;     // HOME, for the default of XDG_DATA_HOME

    // The running program's folder and environment.
    static CInstallEnvironment Current();
};

// The folders to search in order, without repeats: env.exeDir, env.exeDir/relativeToExe, and
// <data folder>/underDataDir for each data folder.
QStringList InstalledFileDirs(const CInstallEnvironment& env, const QString& relativeToExe,
                              const QString& underDataDir);
