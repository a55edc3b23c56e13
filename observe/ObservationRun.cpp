// SPDX-License-Identifier: GPL-3.0-or-later
#include "observe/ObservationRun.h"

#include "observe/MeteorGeneration.h"
#include "observe/MeteorSpawn.h"
#include "platform/core/CTime.h"
#include "platform/ui/View.h"

void CObservationRun::Start(CView& window) {
    window.SetTimer(kTimerId, kTickMs);
    m_observing = 1;
    // The last run's meteors are dropped (and freed): nothing refers to them any more.
    m_meteors.clear();
}

void CObservationRun::End(CView& window) {
    window.KillTimer(kTimerId);
    m_observing = 0;
}

void CObservationRun::Tick(CView& window, const CRect& client, CPoint radiant) {
    if (client.IsRectEmpty() || !MeteorDue(SpawnModulus(m_frequency)))
        return;
    std::unique_ptr<CDC> dc = window.GetDC();
    if (!AddMeteor(client, radiant))
        return;
    m_animation.Run(*dc, *m_meteors.back(), client, m_pens.m_meteor, m_pens.m_penTrain1,
                    m_pens.m_penTrain2);
}

bool CObservationRun::AddMeteor(const CRect& client, CPoint radiant) {
    std::unique_ptr<CMeteor> meteor = GenerateMeteor(client, radiant, CTime::GetCurrentTime());
    if (!meteor)
        return false;
    m_meteors.push_back(std::move(meteor));
    return true;
}
