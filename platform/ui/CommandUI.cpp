// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/CommandUI.h"

#include "platform/ui/CmdTarget.h"

#include <QAction>
#include <QVariant>

namespace {
constexpr char kCommandProperty[] = "vesk.command";

// Records what an update handler decides without any action to drive.
class CProbeCmdUI : public CCmdUI {
public:
    explicit CProbeCmdUI(unsigned id) : CCmdUI(id) {}
    void Enable(bool on) override {
        m_enableChanged = true;
        m_enabled = on;
    }
    void SetRadio(bool) override {}
    void SetCheck(bool) override {}

    bool m_enabled = true;
};
} // namespace

void BindCommand(QAction* action, unsigned id, CCmdTarget* target) {
    action->setProperty(kCommandProperty, id);
    QObject::connect(action, &QAction::triggered, action,
                     [target, id] { target->OnCmdMsg(id, nullptr); });
}

unsigned CommandOf(const QAction* action) {
    return action->property(kCommandProperty).toUInt();
}

void UpdateCommandUI(QAction* action, CCmdTarget* target) {
    const unsigned id = CommandOf(action);
    if (id == 0)
        return;
    CCmdUI ui(id, action);
    const bool handled = target->OnCmdMsg(id, &ui);
    if (!ui.m_enableChanged)
        action->setEnabled(handled);
}

bool SendCommand(CCmdTarget* target, unsigned id) {
    CProbeCmdUI probe(id);
    if (!target->OnCmdMsg(id, &probe) || !probe.m_enabled)
        return false;
    return target->OnCmdMsg(id, nullptr);
}
