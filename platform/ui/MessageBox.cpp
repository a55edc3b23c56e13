// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MessageBox.h"

#include "platform/ui/DialogIds.h"
#include "platform/ui/MainWnd.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
std::function<int(const QString&, unsigned)> g_hook;

// The icon bits of a box type.
constexpr unsigned kIconMask = 0xF0;

// A plain box gets the exclamation icon, as a box that asks for it does.
QMessageBox::Icon IconOf(unsigned type) {
    switch (type & kIconMask) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::Warning;
    }
}
} // namespace

int AfxMessageBox(const QString& text, unsigned type) {
    if (g_hook)
        return g_hook(text, type);
    QMessageBox box(IconOf(type), QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    AfxGetMainWnd());
    box.exec();
    return IDOK; // the box has only its OK button
}

void SetMessageBoxHook(std::function<int(const QString& text, unsigned type)> hook) {
    g_hook = std::move(hook);
}
