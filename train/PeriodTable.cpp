// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/PeriodTable.h"

#include "res/TrainTexts.h"
#include "train/WatchSides.h"

#include <QDateTime>
#include <algorithm>

namespace {

QString UtcClock(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("HH:mm:ss");
}

// F with the hidden part k it stands for, F = 1 / (1 - k): "1.25 (20%)".
QString ObstructionText(double f) {
    return FormatNumber(f, 2) + " (" + FormatNumber(100.0 * (1.0 - 1.0 / f), 0) + "%)";
}

QString OfText(int part, int whole) {
    return QString("%1 / %2").arg(part).arg(whole);
}

} // namespace

CDetection PeriodDetection(const CRunRecord& run, const std::vector<CWatchPeriod>& periods, int k) {
    return DetectionOf(run,
                       [&](const CRunMeteor& m) { return PeriodAt(periods, m.m_timeMs) == k; });
}

QString DoubtText(CRateDoubt doubt) {
    switch (doubt) {
    case CRateDoubt::TooShort:
        return Tr(kRateTooShort);
    case CRateDoubt::TooFew:
        return Tr(kRateTooFew);
    case CRateDoubt::None:
        break;
    }
    return QString();
}

QString ZhrText(const CPeriodRate& rate) {
    if (rate.m_doubt != CRateDoubt::None)
        return DoubtText(rate.m_doubt);
    if (!rate.m_zhr)
        return FormatNumber(rate.m_hourly, 1) + " /h";
    return FormatNumber(rate.m_zhr, 0) + " ± " + FormatNumber(rate.m_zhrError, 0);
}

CTextTable PeriodTable(const CRunRecord& run) {
    CTextTable t;
    for (const char* h : kPeriodColumns)
        t.m_headings << Tr(h);
    const std::vector<CWatchPeriod> periods = WatchPeriods(run);
    const std::vector<CWatchPeriod> perfect = TruePeriods(run);
    CRunSkies skies(run.m_settings);
    const std::vector<CPeriodRate> yours =
        SideRates(run, periods, TraineeSide(run, periods), skies);
    const std::vector<CPeriodRate> truth = SideRates(run, perfect, TrueSide(run, perfect), skies);
    // What was seen of each period's meteors, the same on every shower's row of it.
    std::vector<CDetection> detections;
    for (std::size_t k = 0; k < periods.size(); ++k)
        detections.push_back(PeriodDetection(run, periods, int(k)));
    for (const CPeriodRate& y : yours) {
        const auto match = std::find_if(truth.begin(), truth.end(), [&](const CPeriodRate& r) {
            return r.m_period == y.m_period && r.m_shower == y.m_shower;
        });
        const CPeriodRate* tr = match == truth.end() ? nullptr : &*match;
        const CTimeSpan& span = periods[std::size_t(y.m_period)].m_span;
        const CDetection& d = detections[std::size_t(y.m_period)];
        t.m_rows.push_back(
            {UtcClock(WatchStartUtc(run) + span.m_startMs / 1000) + "–" +
                 UtcClock(WatchStartUtc(run) + (span.m_endMs + 999) / 1000),
             QString::fromStdString(y.m_shower), FormatNumber(y.m_effectiveHours * 60.0, 1),
             ObstructionText(y.m_f) + " / " + (tr ? ObstructionText(tr->m_f) : Tr(kNoValue)),
             FormatNumber(y.m_limitMag, 1) + " / " +
                 (tr ? FormatNumber(tr->m_limitMag, 1) : Tr(kNoValue)),
             QString::number(y.m_count) + " / " + (tr ? QString::number(tr->m_count) : "0"),
             OfText(d.m_seen, d.m_shown), OfText(d.m_faintSeen, d.m_faintShown),
             d.m_delayMedian ? FormatNumber(d.m_delayMedian, 2) + " s" : Tr(kNoValue),
             OfText(d.m_calledRight, d.m_seen),
             d.m_speedBias ? FormatNumber(d.m_speedBias, 1) + " °/s" : Tr(kNoValue), ZhrText(y),
             tr ? ZhrText(*tr) : Tr(kNoValue)});
    }
    return t;
}
