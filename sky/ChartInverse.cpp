#include "sky/ChartInverse.h"

#include <algorithm>
#include <cmath>

bool ChartToSky(double x, double y, double alpha0, double delta0, double s, int x0, int y0,
                double& alpha, double& delta) {
    // Offsets from the origin in radians on the sky: east to the left, north up.
    const double east = (x0 - x) / s;
    const double north = (y0 - y) / s;
    const double rho = std::hypot(east, north);
    if (!(rho <= M_PI))
        return false;
    if (rho == 0.0) {
        alpha = alpha0;
        delta = delta0;
        return true;
    }
    const double sinRho = std::sin(rho);
    const double cosRho = std::cos(rho);
    const double sinDelta = cosRho * std::sin(delta0) + north * sinRho * std::cos(delta0) / rho;
    delta = std::asin(std::clamp(sinDelta, -1.0, 1.0));
    alpha = alpha0 + std::atan2(east * sinRho, rho * std::cos(delta0) * cosRho -
                                                   north * std::sin(delta0) * sinRho);
    return true;
}
