// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which constellation segments the chart draws: only those shorter than half the client height,
// so that a segment whose end went round to the far side never sweeps across the chart.

// Whether the segment from (x1, y1) to (x2, y2) is drawn in a client area `height` pixels high:
// dx² + dy² < height² / 4, the division truncating. Squares are taken in 64 bits, as far-off end
// points lie tens of thousands of pixels apart.
bool IsConLineShown(int x1, int y1, int x2, int y2, int height);
