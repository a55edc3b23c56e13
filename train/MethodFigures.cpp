// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/MethodFigures.h"

#include "realsky/Zhr.h"
#include "train/PeriodRates.h"
#include "train/RunShowers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMsPerHour = 3.6e6;

std::size_t BinOf(int magnitude) {
    return static_cast<std::size_t>(
        std::clamp(magnitude, kDistributionBrightest, kDistributionFaintest) -
        kDistributionBrightest);
}

} // namespace

CMagnitudeBins BinMagnitudes(const std::vector<double>& magnitudes) {
    CMagnitudeBins bins{};
    for (double m : magnitudes) {
        // To the nearest half; a half magnitude counts half in each neighbouring bin.
        const double halves = std::round(m * 2.0);
        const int below = static_cast<int>(std::floor(halves / 2.0));
        if (halves == below * 2.0) {
            bins[BinOf(below)] += 1.0;
        } else {
            bins[BinOf(below)] += 0.5;
            bins[BinOf(below + 1)] += 0.5;
        }
    }
    return bins;
}

std::optional<double> PopulationIndex(const CMagnitudeBins& bins, double limitMag) {
    std::vector<std::pair<double, double>> points; // magnitude, ln Phi
    double phi = 0.0;
    for (std::size_t k = 0; k < bins.size(); ++k) {
        phi += bins[k];
        const double m = kDistributionBrightest + static_cast<double>(k);
        if (m > limitMag - 1.0)
            break;
        if (phi >= kFewestForR)
            points.push_back({m, std::log(phi)});
    }
    if (points.size() < 2)
        return std::nullopt;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(points.size());
    return std::exp((n * sxy - sx * sy) / (n * sxx - sx * sx));
}

CMethodFigures MethodFiguresOf(const CRunRecord& run) {
    CMethodFigures f;
    const CRunSettings& s = run.m_settings;
    f.m_codes = OfferedShowerCodes(s);
    // A shower met only in the truth or in a call gets its row and column before the sporadics'.
    auto meet = [&f](const std::string& code) {
        if (std::find(f.m_codes.begin(), f.m_codes.end(), code) == f.m_codes.end())
            f.m_codes.insert(f.m_codes.end() - 1, code);
    };

    std::vector<double> reported, shown;
    std::map<std::string, int> called, truth;
    for (const CSighting& sighting : run.m_log) {
        const std::string counted = ReportedShower(sighting);
        meet(counted);
        ++called[counted];
        if (sighting.m_magnitude)
            reported.push_back(*sighting.m_magnitude);
    }
    for (const CRunMeteor& meteor : run.m_meteors) {
        const std::string code = TrueShowerOf(meteor, s);
        meet(code);
        ++truth[code];
        shown.push_back(TrueMagnitude(meteor));
    }
    if (run.m_score) {
        for (const CPairScore& pair : run.m_score->m_pairs) {
            if (pair.m_meteor < 0 || pair.m_sighting < 0)
                continue;
            const std::string& call = run.m_log[std::size_t(pair.m_sighting)].m_shower;
            const std::string trueCode = TrueShowerOf(run.m_meteors[std::size_t(pair.m_meteor)], s);
            ++f.m_pairs;
            ++f.m_confusion[{call.empty() ? kNoShowerMark : call, trueCode}];
            f.m_unassociated += call.empty();
            f.m_calledRight += call == trueCode;
            if (!pair.m_criteriaShower.empty()) {
                ++f.m_criteriaJudged;
                f.m_criteriaRight += pair.m_criteriaShower == trueCode;
                f.m_criteriaAgree += pair.m_criteriaShower == call;
            }
        }
    }

    const double hours = run.m_durationMs / kMsPerHour;
    CRunSkies skies(s);
    for (const std::string& code : f.m_codes) {
        CShowerRate rate{code, called[code], truth[code], {}, {}, {}, {}};
        if (hours > 0.0) {
            rate.m_calledHourly = ObservedHourlyRate(rate.m_called, hours);
            rate.m_trueHourly = ObservedHourlyRate(rate.m_true, hours);
            if (code != kSporadicCode) {
                // The ZHR grows with the count: the shower's conditions are figured once.
                const std::optional<double> perMeteor = RunShowerZhr(
                    skies, code, 1, hours, s.m_view.m_limitMag, 0.0, {0, run.m_durationMs});
                if (perMeteor) {
                    rate.m_calledZhr = *perMeteor * rate.m_called;
                    rate.m_trueZhr = *perMeteor * rate.m_true;
                }
            }
        }
        f.m_rates.push_back(rate);
    }
    f.m_reported = BinMagnitudes(reported);
    f.m_shown = BinMagnitudes(shown);
    f.m_reportedR = PopulationIndex(f.m_reported, s.m_view.m_limitMag);
    f.m_shownR = PopulationIndex(f.m_shown, s.m_view.m_limitMag);
    return f;
}
