// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MakerAddresses.h"

#include "app/InstallDirs.h"

#include <QFileInfo>

CMakerAddresses BuiltInMakerAddresses() {
    return {QStringLiteral(VESK_HOMEPAGE_URL), QStringLiteral(VESK_CONTACT_EMAIL)};
}

QUrl WebButtonAddress(const CMakerAddresses& addresses) {
    if (!addresses.webSite.isEmpty())
        return QUrl(addresses.webSite);
    const QString page = InstalledDocumentationPage();
    return page.isEmpty() ? QUrl() : QUrl::fromLocalFile(page);
}

QString InstalledDocumentationPage() {
    for (const QString& dir :
         InstalledFileDirs(CInstallEnvironment::Current(), QStringLiteral(VESK_DOC_RELDIR),
                           QStringLiteral("doc/vesk"))) {
        const QFileInfo page(dir + QStringLiteral("/index.html"));
        if (page.isFile())
            return page.absoluteFilePath();
    }
    return QString();
}
