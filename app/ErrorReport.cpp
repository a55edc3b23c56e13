// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorReport.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceStrings.h"
#include "res/StringTable.h"

#include <QCoreApplication>
#include <cstdio>

void ReportError(const QString& text) {
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes =
        (QCoreApplication::applicationName() + QStringLiteral(": ") + line + '\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
    AfxMessageBox(text);
}

QString FileCheckText(FileCheck check) {
    switch (check) {
    case FileCheck::DanglingLink:
        return LoadResString(IDS_FILE_DANGLING_LINK);
    case FileCheck::Directory:
        return LoadResString(IDS_FILE_DIRECTORY);
    case FileCheck::Pipe:
        return LoadResString(IDS_FILE_PIPE);
    case FileCheck::Device:
        return LoadResString(IDS_FILE_DEVICE);
    case FileCheck::NotRegular:
        return LoadResString(IDS_FILE_NOT_REGULAR);
    case FileCheck::TooLarge:
        return LoadResString(IDS_FILE_TOO_LARGE);
    case FileCheck::Missing:
        return LoadResString(IDS_CATALOGUE_MISSING);
    case FileCheck::Regular:
    case FileCheck::Unreadable:
        break;
    }
    return LoadResString(IDS_CATALOGUE_UNREADABLE);
}
