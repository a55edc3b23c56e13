#pragma once
// Angles on the celestial sphere for scoring plotted meteor paths: distances, position angles
// and the backward prolongation of a path. Positions are right ascension and declination in
// radians.

struct CSkyPos {
    double ra = 0.0;
    double dec = 0.0;
};

// The angle between two positions, radians, 0..pi (accurate also for tiny separations).
double AngularDistance(const CSkyPos& a, const CSkyPos& b);

// The direction from `from` toward `to` at `from`, measured from north through east, radians
// in -pi..pi.
double PositionAngle(const CSkyPos& from, const CSkyPos& to);

// The difference of two directions, radians, 0..pi.
double DirectionDifference(double a, double b);

// How close `point` comes to the path from `start` to `end` prolonged backwards: the distance
// from `point` to the half great circle that leaves `start` away from `end`, radians. This is
// the visual method's shower-membership test when `point` is the radiant.
double BackwardDistance(const CSkyPos& start, const CSkyPos& end, const CSkyPos& point);
