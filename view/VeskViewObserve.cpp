// The observation run of the chart view: start, end, the tick with its spawn test, the meteor
// animation, and the report of the run.
#include "observe/MeteorSpawn.h"
#include "observe/ReportDlg.h"
#include "platform/core/CTime.h"
#include "platform/core/Seams.h"
#include "res/Resource.h"
#include "res/ViewTexts.h"
#include "sky/VeskDoc.h"
#include "train/StreakClip.h"
#include "view/VeskView.h"

namespace {
// What the trainer keeps of a meteor: its path, and the part of it the streak showed on the
// chart, from its start to where its front was last seen.
CRunMeteor RunMeteorOf(const CMeteor& m, CPoint front, const CRect& chart) {
    CRunMeteor r;
    r.m_shownUtc = m.m_time.GetTime();
    r.m_start = m.m_start;
    r.m_end = m.m_end;
    r.m_speed = m.m_speed;
    r.m_magnitude = m.m_magnitude;
    r.m_hasTrain = m.m_hasTrain == 1;
    r.m_drawnStart = m.m_start;
    r.m_drawnEnd = LastPointInside(m.m_start, front, chart);
    return r;
}

// The one timer of the view: the observation tick, every 100 ms.
constexpr unsigned kObserveTimer = 1;
constexpr unsigned kObserveTickMs = 100;
} // namespace

void CVeskView::OnObserveStart() {
    SetTimer(kObserveTimer, kObserveTickMs);
    m_observing = 1;
    // The last run's meteors are dropped (and freed): nothing refers to them any more.
    m_pDocument->ClearMeteors();
    m_trainer->RunStarted();
}

void CVeskView::OnObserveEnd() {
    KillTimer(kObserveTimer);
    m_observing = 0;
    m_trainer->RunEnded();
}

void CVeskView::OnTimer(unsigned /*id*/) {
    GetClientRect(&m_clientRect);
    // While the client area is empty (the window minimised) no meteor can be placed: the tick
    // then only keeps the clock going, and draws nothing from the random sequence.
    if (!m_clientRect.IsRectEmpty() && MeteorDue(SpawnModulus(m_frequency)))
        AnimateMeteor();
    SetStatusPane(PANE_CLOCK, CTime::GetCurrentTime().Format(kClockFormat));
}

bool CVeskView::MeteorDue(int n) {
    return ::MeteorDue(n);
}

void CVeskView::AnimateMeteor() {
    std::unique_ptr<CDC> dc = GetDC();
    if (!m_pDocument->GenerateMeteor(m_clientRect, m_radiantPt, CTime::GetCurrentTime()))
        return;
    CPen* const pens[6] = {&m_penMeteor1, &m_penMeteor2, &m_penMeteor3,
                           &m_penMeteor4, &m_penMeteor5, &m_penMeteor6};
    const long long shownAt = platform::TickMs();
    const CMeteor& meteor = *m_pDocument->m_meteors.back();
    m_animation.Run(*dc, meteor, m_clientRect, pens, m_penTrain1, m_penTrain2);
    m_trainer->MeteorShown(RunMeteorOf(meteor, m_animation.StreakFront(), m_clientRect), shownAt);
}

void CVeskView::OnReport() {
    CReportDlg dlg(nullptr, m_pDocument, m_clientRect);
    dlg.DoModal();
}
