// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A toolbar built from a toolbar table: one action per button carrying its command id, its tool
// tip from the string table and its image cut from a strip of button images.

#include "platform/ui/ResourceTables.h"

#include <QImage>
#include <QToolBar>

class CCmdTarget;

class CToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CToolBar(QWidget* parent = nullptr);

    // Builds the buttons of `resource`, sending their commands through `target`. `strip` holds
    // the button images side by side, one cell of the button width per button in slot order
    // (separators take none); light grey (192, 192, 192) shows the button face. Without a strip
    // the buttons show their tool tips as text. Fails when the strip is too small for the buttons.
    bool LoadToolBar(const ToolBarResource& resource, CCmdTarget* target,
                     const QImage& strip = QImage());

    // Runs the update handler of every button through the target given to LoadToolBar.
    void OnUpdateCmdUI();

private:
    CCmdTarget* m_target = nullptr;
};
