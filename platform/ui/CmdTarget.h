// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command routing by plain tables. A command id is bound to a member handler and, optionally, an
// update handler that enables, disables or marks the action showing the command.

#include <cstddef>

class QAction;

// What an update handler is given: Enable and SetRadio drive the action of the command.
class CCmdUI {
public:
    explicit CCmdUI(unsigned id, QAction* action = nullptr) : m_nID(id), m_action(action) {}
    virtual ~CCmdUI() = default;
    virtual void Enable(bool on = true);
    virtual void SetRadio(bool on = true);
    virtual void SetCheck(bool on = true);

    unsigned m_nID;
    bool m_enableChanged = false; // set once an update handler called Enable

private:
    QAction* m_action;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // Runs the command's handler (ui is null) or its update handler (ui is given). Returns whether
    // this target handles the id; a handled command without update handler stays enabled.
    virtual bool OnCmdMsg(unsigned id, CCmdUI* ui) = 0;
};

// One row of a command table.
template <class T> struct CMessageEntry {
    unsigned id;
    void (T::*onCommand)();       // may be null: the row then carries only an update handler
    void (T::*onUpdate)(CCmdUI*); // may be null
};

// Looks id up in the table and runs the handler or update handler of its row.
template <class T, std::size_t N>
bool DispatchCmdMsg(T* self, const CMessageEntry<T> (&table)[N], unsigned id, CCmdUI* ui) {
    for (const CMessageEntry<T>& e : table) {
        if (e.id != id)
            continue;
        if (ui) {
            if (!e.onUpdate && !e.onCommand)
                continue;
            if (e.onUpdate)
                (self->*e.onUpdate)(ui);
        } else {
            if (!e.onCommand)
                continue;
            (self->*e.onCommand)();
        }
        return true;
    }
    return false;
}
