// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menu 128 of the main frame, and the chart's context menu.

#include "platform/ui/ResourceTables.h"

extern const MenuResource kMainFrameMenu;
// The chart's context menu.
extern const MenuItemResource* const kChartContextMenu;
extern const std::size_t kChartContextMenuCount;
