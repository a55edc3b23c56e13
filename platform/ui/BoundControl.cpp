// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/BoundControl.h"

#include <QtGlobal>

void CBoundControl::Bind(QWidget* widget, unsigned id) {
    if (!widget)
        qFatal("dialog control %u does not exist", id);
    if (!Accepts(widget))
        qFatal("dialog control %u is not of the kind its wrapper drives", id);
    m_widget = widget;
}
