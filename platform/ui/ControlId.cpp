// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ControlId.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char kIdProperty[] = "vesk.ctrlId";
}

void SetDlgCtrlID(QWidget* widget, unsigned id) {
    widget->setProperty(kIdProperty, id);
}

unsigned GetDlgCtrlID(const QWidget* widget) {
    return widget ? widget->property(kIdProperty).toUInt() : 0;
}

QWidget* GetDescendantWindow(const QWidget* root, unsigned id) {
    if (!root)
        return nullptr;
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (GetDlgCtrlID(w) == id)
            return w;
    }
    return nullptr;
}
