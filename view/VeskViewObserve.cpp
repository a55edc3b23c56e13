// The observation run of the chart view: start, end, the tick with its spawn test, the meteor
// animation, and the report of the run.
#include "observe/MeteorSpawn.h"
#include "observe/ReportDlg.h"
#include "platform/core/CTime.h"
#include "platform/ui/MessageBox.h"
#include "res/Resource.h"
#include "res/TrainingTexts.h"
#include "res/ViewTexts.h"
#include "sky/VeskDoc.h"
#include "train/RealisticRun.h"
#include "view/VeskView.h"

namespace {
// The one timer of the view: the observation tick, every 100 ms.
constexpr unsigned kObserveTimer = 1;
constexpr unsigned kObserveTickMs = 100;
} // namespace

void CVeskView::OnObserveStart() {
    if (m_training.m_realistic) {
        StartRealisticRun(
            RecipeHere(m_training.m_seed != 0 ? std::uint64_t(m_training.m_seed) : NewRunSeed()));
        return;
    }
    SetTimer(kObserveTimer, kObserveTickMs);
    m_observing = 1;
    // The last run's meteors are dropped (and freed): nothing refers to them any more.
    m_pDocument->ClearMeteors();
}

void CVeskView::OnObserveEnd() {
    KillTimer(kObserveTimer);
    m_observing = 0;
    if (m_realisticRun && m_lastRun.m_exam) {
        m_examAnswerDue = 1;
        AfxMessageBox(QString::fromUtf8(kExamMarkRadiant), MB_ICONINFORMATION);
    }
    m_realisticRun.reset();
}

void CVeskView::StartRealisticRun(const CRunRecipe& recipe) {
    // An exam shows no radiant marker: the one on the chart is not the exam's, and would mislead.
    m_examAnswerDue = 0;
    if (recipe.m_exam && m_showRadiant)
        OnShowRadiant();
    m_lastRun = recipe;
    m_realisticRun = std::make_unique<CRealisticRun>(
        recipe.m_seed, recipe.m_options, CSkyPoint{recipe.m_radiantRA, recipe.m_radiantDec},
        recipe.m_limitMag);
    SetTimer(kObserveTimer, kObserveTickMs);
    m_observing = 1;
    m_pDocument->ClearMeteors();
}

void CVeskView::OnTimer(unsigned /*id*/) {
    GetClientRect(&m_clientRect);
    if (m_realisticRun)
        RealisticTick();
    // While the client area is empty (the window minimised) no meteor can be placed: the tick
    // then only keeps the clock going, and draws nothing from the random sequence.
    else if (!m_clientRect.IsRectEmpty() && MeteorDue(SpawnModulus(m_frequency)))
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
    m_animation.Run(*dc, *m_pDocument->m_meteors.back(), m_clientRect, pens, m_penTrain1,
                    m_penTrain2);
}

void CVeskView::OnReport() {
    CReportDlg dlg(nullptr, m_pDocument, m_clientRect);
    dlg.DoModal();
}
