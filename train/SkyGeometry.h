// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Angles on the celestial sphere for scoring plotted meteor paths: distances, position angles
// and the backward prolongation of a path.

#include "sky/Projection.h"

// The angle between two positions, radians, 0..pi (accurate also for tiny separations).
double AngularDistance(const CSkyPosition& a, const CSkyPosition& b);

// The direction from `from` toward `to` at `from`, measured from north through east, radians
// in -pi..pi.
double PositionAngle(const CSkyPosition& from, const CSkyPosition& to);

// The difference of two directions, radians, 0..pi.
double DirectionDifference(double a, double b);

// How close `point` comes to the path from `start` to `end` prolonged backwards: the distance
// from `point` to the half great circle that leaves `start` away from `end`, radians. This is
// the visual method's shower-membership test when `point` is the radiant.
double BackwardDistance(const CSkyPosition& start, const CSkyPosition& end,
                        const CSkyPosition& point);
