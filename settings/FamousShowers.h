// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six famous meteor showers the settings dialog offers, in list order: each gives the
// position of its radiant, which fills in both the view centre and the radiant.

#include <array>

struct CFamousShower {
    const char* m_name; // UTF-8, the text of the list entry (translation context "FamousShowers")
    int m_hours;
    int m_minutes;
    int m_degrees;
    int m_south; // 1: the declination is south
};

extern const std::array<CFamousShower, 6> kFamousShowers;
