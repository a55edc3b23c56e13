// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the view writes into status panes 1 to 3, formatted in the C locale.

#include "platform/core/CString.h"
#include "sky/ChartView.h"

struct CSkyPosition;

// Pane 1: the view centre in hours and degrees. `afterPan` selects the form the pans write, with
// two spaces before the declination instead of three.
CString CenterPaneText(const CChartView& view, bool afterPan = false);
// Pane 2: the field radius in whole degrees, for a client area `height` pixels high.
CString RadiusPaneText(const CChartView& view, int height);
// Pane 3: the limiting magnitude.
CString LimitPaneText(const CChartView& view);
// Pane 0: the sky position under the mouse pointer, its right ascension brought into one turn.
CString PointerPaneText(const CSkyPosition& position);
