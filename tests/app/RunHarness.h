// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The started program with time and chance in the test's hands: the clock reads what the test
// sets, the pauses of the meteor animation take no time, and the test decides which observation
// tick brings a meteor. Ticks are given by calling the view's tick handler, a clock as fast as
// the test wants.

#include "AppHarness.h"

#include "support/DrawFor.h"
#include "support/LocalTime.h"

#include "platform/core/CTime.h"
#include "platform/core/Seams.h"

#include <ctime>
#include <deque>

class RunHarness : public AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        platform::SetClock([this] { return m_now; });
        // Without a wish of the test, a draw that brings no meteor at the default rate; the
        // meteor's own draws accept any value.
        platform::SetRandSource([this] {
            if (m_draws.empty())
                return SpawnDraw(false);
            const int r = m_draws.front();
            m_draws.pop_front();
            return r;
        });
        platform::SetSleeper([this](unsigned ms) { m_pausedMs += ms; });
        ASSERT_TRUE(StartIdle());
    }

    void TearDown() override {
        AppHarness::TearDown();
        platform::SetClock({});
        platform::SetRandSource({});
        platform::SetSleeper({});
    }

    // One observation tick at the current clock, bringing a meteor or not.
    void Tick(bool meteor) {
        m_draws.push_back(SpawnDraw(meteor));
        m_view->OnTimer(1);
    }

    // A draw for the spawn test, (draw + second + day of month) mod (550 / rate), that comes
    // out 0 or not.
    int SpawnDraw(bool meteor) const {
        const int n = m_view ? 550 / m_view->Run().Frequency() : 1;
        const std::tm tm = CTime(m_now).GetLocalTm();
        return DrawFor(n, meteor ? 0 : 1, tm.tm_sec + tm.tm_mday);
    }

    std::time_t m_now = LocalTime(21, 5, 7);
    std::deque<int> m_draws;
    unsigned m_pausedMs = 0;
};
