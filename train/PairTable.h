// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a scored run as tables: each meteor beside the sighting paired with it (and the
// false alarms), the detections by magnitude class, and the run's report; plus the CSV form in
// which spreadsheet programs open them (UTF-8 with a byte-order mark).

#include "train/RunRecord.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The named star nearest to a chart pixel, or "-" where there is none.
using CStarNamer = std::function<QString(CPoint)>;

struct CTextTable {
    QStringList m_headings;
    std::vector<QStringList> m_rows;
};

// ClockText for many moments: asking the system for the local time zone's offset costs far more
// than the rest (it reads its zone file again each time), so the offset is kept for the quarter
// hour it falls in and asked once for each; zones change their offsets only on the quarter hour.
class CLocalClock {
public:
    QString Text(std::int64_t utcSeconds);

private:
    QHash<std::int64_t, int> m_offsetSec; // by quarter hour since the epoch
};

// The rows of the pairs table: one per meteor in the order shown, then one per false alarm; times
// are local HH:MM:SS. A row's texts are made when it is asked for, as a long run's table shows a
// screenful of its tens of thousands of rows; what the texts depend on beyond the run is taken
// when the rows are made: the stars at both ends of every streak and plot (the namer follows the
// chart as it stands) and the marks in the interface's language.
class CPairRows {
public:
    CPairRows(const CRunRecord& run, const CStarNamer& namer);
    static QStringList Headings();
    int Count() const { return int(m_rows.size()); }
    QStringList Row(int k) const;
    // Every row at once.
    CTextTable Table() const;

private:
    struct CRow {
        CPairScore m_pair;
        std::int64_t m_shownUtc = 0;
        std::int64_t m_seenUtc = 0;
        double m_trueMagnitude = 0.0; // to a tenth
        std::optional<double> m_estimate;
        bool m_meteorTrain = false;
        bool m_sightingTrain = false;
        QString m_names[4]; // streak start and end, plot start and end
    };
    QString Number(const std::optional<double>& v, int decimals) const;
    QString YesNo(const std::optional<bool>& b) const;

    std::vector<CRow> m_rows;
    mutable CLocalClock m_clock;
    QString m_falseAlarm, m_miss, m_noValue, m_train, m_yes, m_no;
};
// One row per magnitude class, kBrightestClass first: class, shown, seen, seen rate.
CTextTable ClassTable(const CScore& score);
// The observation report of the run: time, start, end, magnitude class, remark, newest first.
CTextTable ReportTable(const CRunRecord& run, const CStarNamer& namer);

// The table as CSV: a byte-order mark, then the headings and rows, fields quoted where needed,
// lines ended by CR LF.
QByteArray ToCsv(const CTextTable& table);

// A number with `decimals` places in the C locale, or the no-value mark.
QString FormatNumber(const std::optional<double>& v, int decimals);
// The seed of a realistic run, marked when the run was an exam (so that the results of one exam
// can be found together) or an exam taken as practice, or "—" for a classic run.
QString SeedText(const CRunSettings& settings);
// Local time of day, HH:MM:SS, of a moment in seconds since the epoch.
QString ClockText(std::int64_t utcSeconds);
