// SPDX-License-Identifier: GPL-3.0-or-later
#include "observe/MeteorAnimation.h"

#include "platform/core/Seams.h"
#include "platform/gdi/CDC.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

// A vertical path divides by a zero dx and relies on the quotient being an infinity.
static_assert(std::numeric_limits<double>::is_iec559, "IEEE doubles are required");

namespace {

// Added to the arc tangent for paths that run to the left: the fixed approximation 3.14, not pi.
constexpr double kHalfTurn = 3.14;

// Step k of an animation is due this many microseconds times k after the animation began.
constexpr std::int64_t kStepMicros = 10000;
constexpr unsigned kTrainFirstPauseMs = 500;
constexpr unsigned kTrainSecondPauseMs = 1000;

void DrawLine(CDC& dc, CPoint from, CPoint to) {
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

} // namespace

int CMeteorAnimation::Run(CDC& dc, const CMeteor& meteor, const CRect& clientRect,
                          CPen* const meteorPens[kMagnitudeClasses], CPen& train1, CPen& train2) {
    assert(meteor.m_magnitude >= kBrightestClass && meteor.m_magnitude <= kFaintestClass);
    m_curMeteor = &meteor;
    m_step = meteor.m_speed;

    const CPoint start = meteor.m_start;
    const CPoint end = meteor.m_end;
    const double dx = static_cast<double>(end.x) - static_cast<double>(start.x);
    const double dy = static_cast<double>(end.y) - static_cast<double>(start.y);
    // dx = 0 gives an infinite quotient and so +pi/2 (downward) or -pi/2 (upward).
    m_angle = std::atan(dy / dx);
    if (end.x < start.x)
        m_angle += kHalfTurn;
    m_cos = std::cos(m_angle);
    m_sin = std::sin(m_angle);

    // The steps keep to deadlines counted from here rather than to pauses of their own, so that
    // neither the drawing nor a pause that overshoots makes the meteor last longer than its steps.
    const std::int64_t began = platform::SteadyMicros();
    dc.SetROP2(R2_XORPEN);
    m_headPt = start;
    dc.SelectObject(meteorPens[meteor.m_magnitude - kBrightestClass]);
    DrawSegment(dc, m_headPt);

    // Both end points lie inside the box under the half-open test; the window's edge clips it.
    CRect path(start.x, start.y, end.x, end.y);
    path.NormalizeRect();
    path.right += 1;
    path.bottom += 1;
    m_meteorBox.IntersectRect(path, clientRect);

    // The test point starts at the first tip but then moves on its own, truncated at every step,
    // so it drifts from the real tip on paths that are not axis-parallel.
    CPoint test = TipOf(m_headPt);
    int steps = 0;
    while (m_meteorBox.PtInRect(test)) {
        m_travelled += m_step;
        m_prevHeadPt = m_headPt;
        // Recomputed from the start point each time, so the head does not drift.
        m_headPt = CPoint(static_cast<int>(start.x + m_travelled * m_cos),
                          static_cast<int>(start.y + m_travelled * m_sin));
        test = CPoint(static_cast<int>(test.x + m_step * m_cos),
                      static_cast<int>(test.y + m_step * m_sin));
        {
            // The erase and the draw of a step reach the screen together.
            CFrameScope frame(dc);
            DrawSegment(dc, m_prevHeadPt);
            DrawSegment(dc, m_headPt);
        }
        ++steps;
        platform::SleepUntil(began + steps * kStepMicros);
    }
    m_travelled = 0.0;
    DrawSegment(dc, m_headPt);

    if (meteor.m_hasTrain == 1)
        ShowTrain(dc, train1, train2);
    return steps;
}

CPoint CMeteorAnimation::TipOf(CPoint head) const {
    return CPoint(static_cast<int>(head.x + m_headLength * m_cos),
                  static_cast<int>(head.y + m_headLength * m_sin));
}

void CMeteorAnimation::DrawSegment(CDC& dc, CPoint head) const {
    DrawLine(dc, head, TipOf(head));
}

void CMeteorAnimation::ShowTrain(CDC& dc, CPen& train1, CPen& train2) const {
    const CPoint start = m_curMeteor->m_start;
    const CPoint end = m_curMeteor->m_end;
    dc.SetROP2(R2_XORPEN);
    dc.SelectObject(&train1);
    DrawLine(dc, start, end);
    platform::Sleep(kTrainFirstPauseMs);
    DrawLine(dc, start, end);
    dc.SelectObject(&train2);
    DrawLine(dc, start, end);
    platform::Sleep(kTrainSecondPauseMs);
    DrawLine(dc, start, end);
}
