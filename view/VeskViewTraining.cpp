// The trainer's commands of the chart view: its options, the realistic run's tick and the replay
// of the last realistic run.
#include "platform/core/CTime.h"
#include "platform/ui/MessageBox.h"
#include "res/Resource.h"
#include "res/TrainingTexts.h"
#include "settings/ShowerPhysics.h"
#include "sky/VeskDoc.h"
#include "train/RealisticRun.h"
#include "train/SkyMeteorAnimation.h"
#include "train/TrainingDlg.h"
#include "view/VeskView.h"

#include "platform/ui/CommandUI.h"

#include <algorithm>

void CVeskView::OnTrainingOptions() {
    CTrainingDlg dlg(m_training, m_limitMag, m_lastRun.m_seed);
    if (dlg.DoModal() == IDOK)
        m_training = dlg.Options();
}

void CVeskView::TakeShowerFigures(int hours, int minutes, int degrees, int south) {
    const int row = FamousShowerAt(hours, minutes, degrees, south);
    if (row < 0)
        return;
    m_training.m_entrySpeed = kShowerPhysics[static_cast<std::size_t>(row)].m_entrySpeed;
    m_training.m_populationIndex = kShowerPhysics[static_cast<std::size_t>(row)].m_populationIndex;
}

void CVeskView::RealisticTick() {
    if (m_clientRect.IsRectEmpty())
        return;
    const CChartFrame frame{m_centerRA, m_centerDec, m_scale, m_clientRect};
    CPen* const pens[6] = {&m_penMeteor1, &m_penMeteor2, &m_penMeteor3,
                           &m_penMeteor4, &m_penMeteor5, &m_penMeteor6};
    for (const CSkyMeteor& meteor : m_realisticRun->Tick(frame)) {
        const CChartPath path = PathOnChart(meteor, frame);
        auto record =
            std::make_unique<CMeteor>(RecordOf(meteor, path, m_scale, CTime::GetCurrentTime()));
        CPen& pen = *pens[record->m_magnitude - 1];
        m_pDocument->m_meteors.push_back(std::move(record));
        std::unique_ptr<CDC> dc = GetDC();
        AnimateSkyMeteor(*dc, path, meteor.m_duration, pen, meteor.m_hasTrain, m_penTrain1,
                         m_penTrain2);
    }
}

void CVeskView::OnObserveReplay() {
    if (m_lastRun.m_seed == 0) {
        AfxMessageBox(QString::fromUtf8(kNothingToReplay), MB_ICONEXCLAMATION);
        return;
    }
    RunAgain(m_lastRun);
}

CRunRecipe CVeskView::RecipeHere(std::uint64_t seed) const {
    CRunRecipe recipe;
    recipe.m_seed = seed;
    recipe.m_options = m_training;
    recipe.m_centerRA = m_centerRA;
    recipe.m_centerDec = m_centerDec;
    recipe.m_scale = m_scale;
    recipe.m_limitMag = m_limitMag;
    recipe.m_radiantRA = m_radiantRA;
    recipe.m_radiantDec = m_radiantDec;
    return recipe;
}

void CVeskView::RunAgain(const CRunRecipe& recipe) {
    const CRunRecipe here = RecipeHere(recipe.m_seed);
    const bool sameRadiant = recipe.m_exam || (recipe.m_radiantRA == here.m_radiantRA &&
                                               recipe.m_radiantDec == here.m_radiantDec);
    if (!sameRadiant || recipe.m_centerRA != here.m_centerRA ||
        recipe.m_centerDec != here.m_centerDec || recipe.m_scale != here.m_scale ||
        recipe.m_limitMag != here.m_limitMag) {
        m_centerRA = recipe.m_centerRA;
        m_centerDec = recipe.m_centerDec;
        m_scale = recipe.m_scale;
        m_limitMag = recipe.m_limitMag;
        if (!recipe.m_exam) {
            m_radiantRA = recipe.m_radiantRA;
            m_radiantDec = recipe.m_radiantDec;
        }
        RedrawWindow();
        WriteStatusPanes();
    }
    StartRealisticRun(recipe);
}

void CVeskView::OnUpdateObserveReplay(CCmdUI* ui) {
    ui->Enable(m_observing == 0 && m_lastRun.m_seed != 0);
}
