// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records the addresses the program asks the desktop to open, in place of starting a browser or
// a mail program, while the object lives.

#include "platform/ui/ShellOpen.h"

#include <QString>
#include <QUrl>
#include <vector>

class OpenedAddresses {
public:
    OpenedAddresses() {
        SetShellOpener([this](const QUrl& url) { urls.push_back(url.toString()); });
    }
    ~OpenedAddresses() { SetShellOpener({}); }
    OpenedAddresses(const OpenedAddresses&) = delete;
    OpenedAddresses& operator=(const OpenedAddresses&) = delete;

    std::vector<QString> urls;
};
