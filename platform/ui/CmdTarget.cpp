// Minimal CCmdUI so the shell links on its own; the full implementation lands with the
// command-routing work and replaces this file.
#include "platform/ui/CmdTarget.h"

#include <QAction>

void CCmdUI::Enable(bool on) {
    m_enableChanged = true;
    if (m_action)
        m_action->setEnabled(on);
}

void CCmdUI::SetRadio(bool on) {
    SetCheck(on);
}

void CCmdUI::SetCheck(bool on) {
    if (!m_action)
        return;
    m_action->setCheckable(true);
    m_action->setChecked(on);
}
