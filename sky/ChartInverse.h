#pragma once
// The inverse of the chart projection: the sky position that a screen point of the chart shows,
// for the view centre (alpha0, delta0), scale s in pixels per radian and screen origin (x0, y0).
// Screen points may be fractional. A point more than pi * s from the origin shows no position.

// Writes the position into alpha and delta (radians; alpha not reduced to a range) and returns
// true, or returns false for a point beyond the projection's edge.
bool ChartToSky(double x, double y, double alpha0, double delta0, double s, int x0, int y0,
                double& alpha, double& delta);
