// SPDX-License-Identifier: GPL-3.0-or-later
// The observation commands of the chart view: each hands over to the run (observe/).
#include "observe/ObservationRun.h"
#include "observe/ReportDlg.h"
#include "platform/core/CTime.h"
#include "platform/ui/MessageBox.h"
#include "res/Resource.h"
#include "res/TrainingTexts.h"
#include "res/ViewTexts.h"
#include "train/RealisticRun.h"
#include "train/TrainingText.h"
#include "view/VeskView.h"

void CVeskView::OnObserveStart() {
    if (m_training.m_realistic) {
        StartRealisticRun(
            RecipeHere(m_training.m_seed != 0 ? std::uint64_t(m_training.m_seed) : NewRunSeed()));
        return;
    }
    m_run.Start(*this);
}

void CVeskView::OnObserveEnd() {
    m_run.End(*this);
    if (m_realisticRun && m_lastRun.m_exam) {
        m_examAnswerDue = 1;
        AfxMessageBox(TrainingText(kExamMarkRadiant), MB_ICONINFORMATION);
    }
    m_realisticRun.reset();
}

void CVeskView::StartRealisticRun(const CRunRecipe& recipe) {
    // An exam shows no radiant marker: the one on the chart is not the exam's, and would mislead.
    m_examAnswerDue = 0;
    if (recipe.m_exam && m_display.m_showRadiant)
        OnShowRadiant();
    m_lastRun = recipe;
    m_realisticRun = std::make_unique<CRealisticRun>(recipe);
    m_run.Start(*this);
}

void CVeskView::OnTimer(unsigned /*id*/) {
    GetClientRect(&m_clientRect);
    if (m_realisticRun)
        m_realisticRun->Tick(m_run, *this, m_chartView, m_clientRect);
    else
        m_run.Tick(*this, m_clientRect, m_radiantPt);
    SetStatusPane(PANE_CLOCK, CTime::GetCurrentTime().Format(kClockFormat));
}

void CVeskView::OnReport() {
    CReportDlg dlg(nullptr, m_pDocument, &m_run, m_clientRect);
    dlg.DoModal();
}
