// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Profile.h"

#include <QStandardPaths>

QString ProfilePath(const QString& key, const QString& appName) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + key +
           '/' + appName + ".ini";
}
