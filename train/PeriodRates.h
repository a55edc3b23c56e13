// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rates of a watch period by period and shower, as the visual method figures them: the count
// N, the effective time, the field obstruction F, the limiting magnitude and, for a shower, the
// ZHR with its error ZHR / sqrt(N) (Zhr.h). The same tables are made from the trainee's log and
// from the truth of what was shown, so the two can be laid side by side.
//
// A figure from too little is shown as a warning, not as a number: a rate needs at least
// kFewestMeteors meteors and kShortestEffectiveMinutes of effective time. Below ten meteors the
// error alone is a third of the figure or more.

#include "realsky/ShowerList.h"
#include "train/RunShowers.h"
#include "train/WatchPeriods.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr int kFewestMeteors = 10;
inline constexpr double kShortestEffectiveMinutes = 10.0;

enum class CRateDoubt { None, TooShort, TooFew };
// Why a rate from count meteors in effectiveHours means nothing yet, if it does not.
CRateDoubt RateDoubt(int count, double effectiveHours);

// One meteor as the report counts it: when, to which shower it was given (an IAU code or SPO),
// and its magnitude (estimated or true) if known.
struct CCountedMeteor {
    std::int64_t m_timeMs = 0;
    std::string m_shower;
    std::optional<double> m_magnitude;
};

// The sky of one period as a report states it.
struct CPeriodSky {
    double m_limitMag = 6.5;
    double m_obstructed = 0.0; // k
};

struct CPeriodRate {
    int m_period = 0;
    std::string m_shower;
    int m_count = 0;
    double m_effectiveHours = 0.0;
    double m_limitMag = 0.0;
    double m_f = 1.0;
    std::optional<double> m_hourly; // N / T_eff; empty without effective time
    std::optional<double> m_zhr;    // for a shower, when the period had effective time
    std::optional<double> m_zhrError;
    CRateDoubt m_doubt = CRateDoubt::None;
};

// The rows of a watch: for every period, one row for each shower in showers (in that order),
// counted or not, so an empty period still reports its effective time. Each shower's ZHR is
// figured with its own conditions in its period (RunShowerZhr).
std::vector<CPeriodRate> PeriodRates(const std::vector<CWatchPeriod>& periods,
                                     const std::vector<CPeriodSky>& skies,
                                     const std::vector<CCountedMeteor>& meteors,
                                     const std::vector<std::string>& showers, CRunSkies& runSkies);
// The showers of meteors in the order first met, the sporadics last.
std::vector<std::string> ShowersOf(const std::vector<CCountedMeteor>& meteors);
