// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numeric control ids on widgets, so that status bars, dialog controls and toolbars can be found
// by id as the program's code expects.

class QWidget;

void SetDlgCtrlID(QWidget* widget, unsigned id);
// 0 when the widget carries no id.
unsigned GetDlgCtrlID(const QWidget* widget);
// The first descendant of `root` (at any depth) that carries `id`, or null.
QWidget* GetDescendantWindow(const QWidget* root, unsigned id);
