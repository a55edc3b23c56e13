// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Panning by dragging the chart: the sky under the pointer follows it.

#include "platform/core/Geometry.h"
#include "sky/ChartView.h"
#include "sky/Projection.h"

#include <optional>

// The view centre after the pointer moved from `from` to `to` in a drag that began with the view
// `start` on client: the sky position that was under `from` is drawn at `to`, so the sky moves
// with the pointer. Its right ascension is wrapped as the pans wrap it. A drag that would carry
// the centre over a pole stops it at the pans' declination limit and follows the pointer only
// across. Nothing when the move is longer than the chart's half turn.
std::optional<CSkyPosition> DraggedCentre(const CChartView& start, const CRect& client, CPoint from,
                                          CPoint to);
