// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/PaintScope.h"

#include <QWidget>

int CPaintScope::s_depth = 0;

void RepaintNow(QWidget* widget) {
    if (CPaintScope::IsActive())
        widget->update();
    else
        widget->repaint();
}
