// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Actions that show commands: triggering sends the command through a command target, and the
// update pass asks the target's update handlers for the action's enabled and checked state.

class CCmdTarget;
class QAction;

// Makes `action` show command `id`; triggering it runs the command's handler through `target`.
void BindCommand(QAction* action, unsigned id, CCmdTarget* target);
// The command an action shows, 0 for none.
unsigned CommandOf(const QAction* action);

// Runs the update handler of the action's command through `target`. A handled command whose
// update handler does not call Enable (or that has none) is enabled; a command nobody handles is
// disabled.
void UpdateCommandUI(QAction* action, CCmdTarget* target);

// Runs the handler of `id` unless an update handler disables the command; does nothing for a
// command nobody handles. Returns whether the handler ran. Used for key bindings, which have no
// action whose state would keep a disabled command from being sent.
bool SendCommand(CCmdTarget* target, unsigned id);
