// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user settings store of an application: an ini file named after the application, in a
// folder named after the settings key, under the user's configuration folder.

#include <QString>

QString ProfilePath(const QString& key, const QString& appName);
