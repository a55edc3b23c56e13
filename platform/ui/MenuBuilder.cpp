// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MenuBuilder.h"

#include "platform/ui/CommandUI.h"
#include "platform/ui/ResourceStrings.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {
void AddItems(QMenu* menu, const MenuItemResource* items, std::size_t count, CCmdTarget* target) {
    for (std::size_t i = 0; i < count; ++i) {
        const MenuItemResource& item = items[i];
        if (!item.text) {
            menu->addSeparator();
        } else {
            QAction* action = menu->addAction(QCoreApplication::translate("Menu", item.text));
            action->setStatusTip(ResourcePrompt(item.id));
            BindCommand(action, item.id, target);
        }
    }
    // Separators are part of the menu's look here, even several in a row.
    menu->setSeparatorsCollapsible(false);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, target] {
        for (QAction* action : menu->actions())
            UpdateCommandUI(action, target);
    });
}
} // namespace

void BuildMenuBar(QMenuBar* bar, const MenuResource& menu, CCmdTarget* target) {
    for (std::size_t i = 0; i < menu.popupCount; ++i) {
        const MenuItemResource& popup = menu.popups[i];
        AddItems(bar->addMenu(QCoreApplication::translate("Menu", popup.text)), popup.items,
                 popup.itemCount, target);
    }
}

void BuildPopupMenu(QMenu* menu, const MenuItemResource* items, std::size_t count,
                    CCmdTarget* target) {
    AddItems(menu, items, count, target);
}
