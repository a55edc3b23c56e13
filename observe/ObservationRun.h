// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observation run: whether one is under way, the meteor rate, the meteors made so far, and
// the tick that may bring one more and animates it on the chart. The view starts, ends and ticks
// it; the report lists what it holds.

#include "observe/Meteor.h"
#include "observe/MeteorAnimation.h"
#include "observe/MeteorPens.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <vector>

class CView;

class CObservationRun {
public:
    // The one timer of a run: its tick, every kTickMs milliseconds.
    static constexpr unsigned kTimerId = 1;
    static constexpr unsigned kTickMs = 100;

    // Starts the tick timer of window and drops the last run's meteors.
    void Start(CView& window);
    // Stops the tick timer; the meteors stay for the report.
    void End(CView& window);

    // One tick. While client is empty (the window minimised) no meteor can be placed and nothing
    // is drawn from the random sequence; otherwise the spawn test decides whether a meteor comes
    // now, pointing away from radiant, and if so it is made and animated on window at once.
    void Tick(CView& window, const CRect& client, CPoint radiant);

    // Makes one meteor for client and radiant, stamped with the current time, and appends it.
    // False when none could be made (an empty client area).
    bool AddMeteor(const CRect& client, CPoint radiant);

    bool IsObserving() const { return m_observing != 0; }
    // For tests of the commands that a run greys out.
    void SetObserving(bool on) { m_observing = on ? 1 : 0; }
    int Frequency() const { return m_frequency; }
    void SetFrequency(int perMinute) { m_frequency = perMinute; }
    // In order of creation, newest at the tail.
    const std::vector<std::unique_ptr<CMeteor>>& Meteors() const { return m_meteors; }
    // Puts a finished meteor on the list, as a tick would have made it.
    void Append(std::unique_ptr<CMeteor> meteor) { m_meteors.push_back(std::move(meteor)); }
    const CMeteorAnimation& Animation() const { return m_animation; }
    CMeteorPens& Pens() { return m_pens; }

private:
    int m_observing = 0;  // 0 or 1
    int m_frequency = 20; // meteors per minute
    std::vector<std::unique_ptr<CMeteor>> m_meteors;
    CMeteorAnimation m_animation; // the meteor in flight and the working fields of its flight
    CMeteorPens m_pens;
};
