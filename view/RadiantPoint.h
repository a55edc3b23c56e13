#pragma once
// Where the radiant stands on the chart.

#include "platform/core/Geometry.h"

// The screen point of the radiant (radiantRA, radiantDec) for the view centre and scale, with the
// origin at ((right - left) / 2, (bottom - top) / 2) of the client rectangle: the origin itself
// within 0.0001 rad of the centre, the middle of the top edge on the far side.
CPoint RadiantScreenPoint(double radiantRA, double radiantDec, double centerRA, double centerDec,
                          double scale, const CRect& client);
