// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsConversion.h"

#include "sky/Projection.h"

#include <cmath>

namespace {

// Whole hours and whole minutes of a right ascension, both truncated toward zero.
void ToHoursMinutes(double ra, int* hours, int* minutes) {
    const double v = ra * K_HOURS;
    double whole = 0.0;
    *hours = static_cast<int>(v);
    *minutes = static_cast<int>(std::modf(v, &whole) * 60);
}

double FromHoursMinutes(int hours, int minutes) {
    return hours * K_HOUR_RAD + minutes * K_MINUTE_RAD;
}

// Zero counts as north.
int IsSouth(double dec) {
    return dec < 0.0 ? 1 : 0;
}

double FromDegrees(int degrees, int south) {
    const double dec = degrees * K_DEG_RAD;
    return south ? dec * -1 : dec;
}

} // namespace

CSettingsFields SettingsFieldsFromView(const CSettingsViewState& view) {
    CSettingsFields f;
    f.m_radiusDegrees =
        static_cast<int>(FieldRadiusDegrees(view.m_clientHeight, view.m_view.m_scale));
    f.m_perMinute = view.m_frequency;
    ToHoursMinutes(view.m_view.m_centerRA, &f.m_centerHours, &f.m_centerMinutes);
    f.m_centerSouth = IsSouth(view.m_view.m_centerDec);
    f.m_centerDegrees = static_cast<int>(std::fabs(view.m_view.m_centerDec) * K_CENTER_DEG);
    ToHoursMinutes(view.m_view.m_radiantRA, &f.m_radiantHours, &f.m_radiantMinutes);
    f.m_radiantSouth = IsSouth(view.m_view.m_radiantDec);
    f.m_radiantDegrees = static_cast<int>(std::fabs(view.m_view.m_radiantDec) * K_RADIANT_DEG);
    return f;
}

void ApplySettingsFields(const CSettingsFields& f, CSettingsViewState* view) {
    view->m_frequency = f.m_perMinute;
    view->m_view.m_scale = ScaleForFieldRadius(view->m_clientHeight, f.m_radiusDegrees);
    view->m_view.m_centerRA = FromHoursMinutes(f.m_centerHours, f.m_centerMinutes);
    view->m_view.m_centerDec = FromDegrees(f.m_centerDegrees, f.m_centerSouth);
    view->m_view.m_radiantRA = FromHoursMinutes(f.m_radiantHours, f.m_radiantMinutes);
    view->m_view.m_radiantDec = FromDegrees(f.m_radiantDegrees, f.m_radiantSouth);
}
