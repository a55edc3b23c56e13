// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MainWnd.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> g_mainWnd;
}

QWidget* AfxGetMainWnd() {
    return g_mainWnd;
}

void AfxSetMainWnd(QWidget* window) {
    g_mainWnd = window;
}
