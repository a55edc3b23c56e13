// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/CmdTarget.h"

#include <QAction>

namespace {

void MarkChecked(QAction* action, bool on) {
    if (!action)
        return;
    action->setCheckable(true);
    action->setChecked(on);
}

} // namespace

void CCmdUI::Enable(bool on) {
    m_enableChanged = true;
    if (m_action)
        m_action->setEnabled(on);
}

void CCmdUI::SetRadio(bool on) {
    MarkChecked(m_action, on);
}

void CCmdUI::SetCheck(bool on) {
    MarkChecked(m_action, on);
}
