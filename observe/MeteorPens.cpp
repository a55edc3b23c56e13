// SPDX-License-Identifier: GPL-3.0-or-later
#include "observe/MeteorPens.h"

#include "platform/gdi/CDC.h"

namespace {

struct CPenTool {
    CPen CMeteorPens::*pen;
    int style;
    int width;
    COLORREF color;
};

// The brighter three classes are two pixels wide, the fainter three one; the train's two lines
// are faint and fainter.
const CPenTool kPens[] = {
    {&CMeteorPens::m_penMeteor1, PS_SOLID, 2, RGB(255, 255, 255)},
    {&CMeteorPens::m_penMeteor2, PS_SOLID, 2, RGB(200, 200, 200)},
    {&CMeteorPens::m_penMeteor3, PS_SOLID, 2, RGB(150, 150, 150)},
    {&CMeteorPens::m_penMeteor4, PS_SOLID, 1, RGB(255, 255, 255)},
    {&CMeteorPens::m_penMeteor5, PS_SOLID, 1, RGB(200, 200, 200)},
    {&CMeteorPens::m_penMeteor6, PS_SOLID, 1, RGB(150, 150, 150)},
    {&CMeteorPens::m_penTrain1, PS_GEOMETRIC | PS_SOLID, 1, RGB(50, 50, 50)},
    {&CMeteorPens::m_penTrain2, PS_GEOMETRIC | PS_SOLID, 3, RGB(10, 10, 10)},
};

} // namespace

CMeteorPens::CMeteorPens() {
    for (const CPenTool& p : kPens)
        (this->*p.pen).CreatePen(p.style, p.width, p.color);
}
