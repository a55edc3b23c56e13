// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Toolbar 128 of the main frame: 24 slots of 17 by 17 pixel buttons, 0 for a separator.

#include "platform/ui/ResourceTables.h"

extern const ToolBarResource kMainFrameToolBar;
