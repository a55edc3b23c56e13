// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Accelerators.h"

#include "platform/ui/CommandUI.h"

#include <QShortcut>
#include <QWidget>

void BindAccelerators(QWidget* window, const AcceleratorTableResource& table, CCmdTarget* target) {
    for (std::size_t i = 0; i < table.count; ++i) {
        const AcceleratorResource& entry = table.entries[i];
        auto* shortcut = new QShortcut(QKeySequence(entry.keys), window);
        shortcut->setContext(Qt::WindowShortcut);
        const unsigned id = entry.command;
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [target, id] { SendCommand(target, id); });
    }
}
