// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstallDirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

CInstallEnvironment CInstallEnvironment::Current() {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    return {QCoreApplication::applicationDirPath(), env.value(QStringLiteral("XDG_DATA_HOME")),
            env.value(QStringLiteral("XDG_DATA_DIRS")), env.value(QStringLiteral("HOME"))};
}

QStringList InstalledFileDirs(const CInstallEnvironment& env, const QString& relativeToExe,
                              const QString& underDataDir) {
    QStringList dirs{env.exeDir, QDir::cleanPath(env.exeDir + '/' + relativeToExe)};
    // The defaults that the desktop's base-directory rules give an unset or empty variable;
    // relative entries are invalid there and are skipped.
    QString dataHome = env.dataHome;
    if (dataHome.isEmpty() && !env.home.isEmpty())
        dataHome = env.home + QStringLiteral("/.local/share");
    const QString dataDirs =
        env.dataDirs.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share") : env.dataDirs;
    const QStringList dataFolders =
        QStringList{dataHome} + dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& folder : dataFolders) {
        if (QDir::isAbsolutePath(folder))
            dirs << QDir::cleanPath(folder + '/' + underDataDir);
    }
    dirs.removeDuplicates();
    return dirs;
}
