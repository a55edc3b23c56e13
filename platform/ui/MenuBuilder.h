// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu bar built from a menu table. Each pop-up runs the update handlers of its items just
// before it opens, so their enabled and checked states are current whenever the user sees them.

#include "platform/ui/ResourceTables.h"

class CCmdTarget;
class QMenuBar;

void BuildMenuBar(QMenuBar* bar, const MenuResource& menu, CCmdTarget* target);
