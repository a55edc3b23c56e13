// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/PairTable.h"

#include "res/ReportStrings.h"
#include "res/TrainTexts.h"

#include <QDateTime>
#include <cmath>

namespace {

QString CsvField(const QString& s) {
    if (!s.contains(',') && !s.contains('"') && !s.contains('\n') && !s.contains('\r'))
        return s;
    QString quoted = s;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

} // namespace

QString FormatNumber(const std::optional<double>& v, int decimals) {
    return v ? QString::number(*v, 'f', decimals) : Tr(kNoValue);
}

QString ClockText(std::int64_t utcSeconds) {
    return QDateTime::fromSecsSinceEpoch(utcSeconds).toString("HH:mm:ss");
}

QString CLocalClock::Text(std::int64_t utcSeconds) {
    constexpr std::int64_t kQuarterSec = 15 * 60;
    constexpr std::int64_t kDaySec = 24 * 3600;
    const std::int64_t quarter =
        utcSeconds >= 0 ? utcSeconds / kQuarterSec : -((-utcSeconds - 1) / kQuarterSec) - 1;
    auto it = m_offsetSec.find(quarter);
    if (it == m_offsetSec.end())
        it = m_offsetSec.insert(
            quarter, QDateTime::fromSecsSinceEpoch(quarter * kQuarterSec).offsetFromUtc());
    const std::int64_t local = utcSeconds + *it;
    const std::int64_t second = ((local % kDaySec) + kDaySec) % kDaySec;
    // Written digit by digit: a table of tens of thousands of rows spent more on formatting
    // these through QString::arg than on the rest of its cells.
    const int parts[] = {int(second / 3600), int(second / 60 % 60), int(second % 60)};
    QString text(8, QChar(':'));
    for (int k = 0; k < 3; ++k) {
        text[3 * k] = QChar('0' + parts[k] / 10);
        text[3 * k + 1] = QChar('0' + parts[k] % 10);
    }
    return text;
}

CPairRows::CPairRows(const CRunRecord& run, const CStarNamer& namer)
    : m_falseAlarm(Tr(kFalseAlarmMark)), m_miss(Tr(kMissMark)), m_noValue(Tr(kNoValue)),
      m_train(Tr(kTrainMark)), m_yes(Tr(kYesMark)), m_no(Tr(kNoMark)) {
    if (!run.m_score)
        return;
    m_rows.reserve(run.m_score->m_pairs.size());
    for (const CPairScore& p : run.m_score->m_pairs) {
        CRow row;
        row.m_pair = p;
        const CRunMeteor* m = p.m_meteor >= 0 ? &run.m_meteors[p.m_meteor] : nullptr;
        const CSighting* s = p.m_sighting >= 0 ? &run.m_log[p.m_sighting] : nullptr;
        if (m) {
            row.m_shownUtc = m->m_shownUtc;
            // The magnitude the estimate is scored against, to a tenth.
            row.m_trueMagnitude = std::round(TrueMagnitude(*m) * 10) / 10;
            row.m_meteorTrain = m->m_hasTrain;
            row.m_names[0] = namer(m->m_drawnStart);
            row.m_names[1] = namer(m->m_drawnEnd);
        }
        if (s) {
            row.m_seenUtc = run.m_startedUtc + s->m_timeMs / 1000;
            row.m_estimate = s->m_magnitude;
            row.m_sightingTrain = s->m_train;
            if (s->m_plotted) {
                row.m_names[2] = namer(s->m_plotStart);
                row.m_names[3] = namer(s->m_plotEnd);
            }
        }
        m_rows.push_back(std::move(row));
    }
}

QStringList CPairRows::Headings() {
    QStringList headings;
    for (const char* h : kPairColumns)
        headings << Tr(h);
    return headings;
}

QString CPairRows::Number(const std::optional<double>& v, int decimals) const {
    return v ? QString::number(*v, 'f', decimals) : m_noValue;
}

QString CPairRows::YesNo(const std::optional<bool>& b) const {
    return b ? (*b ? m_yes : m_no) : m_noValue;
}

QStringList CPairRows::Row(int k) const {
    const CRow& r = m_rows[std::size_t(k)];
    const CPairScore& p = r.m_pair;
    const bool m = p.m_meteor >= 0, s = p.m_sighting >= 0;
    QStringList row;
    row.reserve(int(std::size(kPairColumns)));
    row << (m ? QString::number(p.m_meteor + 1) : m_falseAlarm);
    row << (m ? m_clock.Text(r.m_shownUtc) : QString());
    row << (s ? m_clock.Text(r.m_seenUtc) : m_miss);
    row << Number(p.m_delaySec, 1);
    for (const QString& name : r.m_names)
        row << name;
    row << (m ? QString::number(r.m_trueMagnitude) : QString());
    row << (s && r.m_estimate ? QString::number(*r.m_estimate) : QString());
    row << (m && r.m_meteorTrain ? m_train : QString());
    row << (s && r.m_sightingTrain ? m_train : QString());
    row << Number(p.m_startErrorDeg, 1);
    row << Number(p.m_endErrorDeg, 1);
    row << Number(p.m_directionErrorDeg, 0);
    row << (p.m_plotFromRadiant ? YesNo(p.m_plotFromRadiant) + " / " + YesNo(p.m_trueFromRadiant)
                                : m_noValue);
    return row;
}

CTextTable CPairRows::Table() const {
    CTextTable t{Headings(), {}};
    t.m_rows.reserve(m_rows.size());
    for (int k = 0; k < Count(); ++k)
        t.m_rows.push_back(Row(k));
    return t;
}

CTextTable ClassTable(const CScore& score) {
    CTextTable t;
    t.m_headings << Tr(kClassColumn) << Tr(kClassShownColumn) << Tr(kClassSeenColumn)
                 << Tr(kClassRateColumn);
    for (int k = 0; k < kMagnitudeClasses; ++k) {
        const CClassScore& c = score.m_byClass[k];
        const std::optional<double> rate =
            c.m_shown ? std::optional<double>(100.0 * c.m_seen / c.m_shown) : std::nullopt;
        t.m_rows.push_back({QString::number(kBrightestClass + k), QString::number(c.m_shown),
                            QString::number(c.m_seen),
                            rate ? FormatNumber(rate, 0) + "%" : Tr(kNoValue)});
    }
    return t;
}

CTextTable ReportTable(const CRunRecord& run, const CStarNamer& namer) {
    CLocalClock clock;
    CTextTable t;
    for (const CReportColumn& c : kReportColumns)
        t.m_headings << QCoreApplication::translate("Report", c.heading);
    for (auto it = run.m_meteors.rbegin(); it != run.m_meteors.rend(); ++it)
        t.m_rows.push_back(
            {clock.Text(it->m_shownUtc), namer(it->m_start), namer(it->m_end),
             QString::number(it->m_magnitude),
             it->m_hasTrain ? QCoreApplication::translate("Report", kReportTrainText) : QString()});
    return t;
}

QByteArray ToCsv(const CTextTable& table) {
    QByteArray out("\xEF\xBB\xBF");
    auto line = [&out](const QStringList& fields) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << CsvField(f);
        out += quoted.join(',').toUtf8() + "\r\n";
    };
    line(table.m_headings);
    for (const QStringList& row : table.m_rows)
        line(row);
    return out;
}

QString SeedText(const CRunSettings& settings) {
    if (settings.m_seed == 0)
        return Tr(kNoValue);
    const QString seed = QString::number(settings.m_seed);
    if (!settings.m_exam)
        return seed;
    return Tr(settings.m_practice ? kPracticeSeedFormat : kExamSeedFormat).arg(seed);
}
