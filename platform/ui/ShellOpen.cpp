// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ShellOpen.h"

#include <QDesktopServices>

namespace {
std::function<void(const QUrl&)>& Opener() {
    static std::function<void(const QUrl&)> opener;
    return opener;
}
} // namespace

void SetShellOpener(std::function<void(const QUrl&)> opener) {
    Opener() = std::move(opener);
}

void ShellOpen(const QUrl& address) {
    if (Opener())
        Opener()(address);
    else
        QDesktopServices::openUrl(address);
}
