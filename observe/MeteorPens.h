// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pens a meteor is drawn with: one per magnitude class, and the two of its train.

#include "observe/Meteor.h"
#include "platform/gdi/GdiObjects.h"

struct CMeteorPens {
    // Makes every pen from the table in MeteorPens.cpp.
    CMeteorPens();
    CMeteorPens(const CMeteorPens&) = delete;
    CMeteorPens& operator=(const CMeteorPens&) = delete;

    CPen m_penMeteor1, m_penMeteor2, m_penMeteor3, m_penMeteor4, m_penMeteor5, m_penMeteor6;
    CPen m_penTrain1, m_penTrain2;
    // m_meteor[k] draws magnitude class kBrightestClass + k.
    CPen* const m_meteor[kMagnitudeClasses] = {&m_penMeteor1, &m_penMeteor2, &m_penMeteor3,
                                               &m_penMeteor4, &m_penMeteor5, &m_penMeteor6};
};
