// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the radiant stands on the chart.

#include "platform/core/Geometry.h"
#include "sky/ChartView.h"

// The screen point of the view's radiant for its centre and scale, with the origin at
// ((right - left) / 2, (bottom - top) / 2) of the client rectangle: the origin itself within
// 0.0001 rad of the centre, the middle of the top edge on the far side.
CPoint RadiantScreenPoint(const CChartView& view, const CRect& client);
