// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key bindings of a window from an accelerator table.

#include "platform/ui/ResourceTables.h"

class CCmdTarget;
class QWidget;

// Binds every entry of `table` as a shortcut of `window` (active while the window is), sending
// its command through `target`. A key whose command nobody handles does nothing.
void BindAccelerators(QWidget* window, const AcceleratorTableResource& table, CCmdTarget* target);
