// SPDX-License-Identifier: GPL-3.0-or-later
// The score and history windows on the fixture run: what their tables say, what the exports
// write, what the picture shows.
#include "train/DrillLog.h"
#include "train/RunFile.h"
#include "train/TrainFixture.h"
#include "train/TrainerRun.h"
#include "train/WatchSides.h"
#include "trainui/ComparisonPicture.h"
#include "trainui/HistoryWindow.h"
#include "trainui/ScoreWindow.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using namespace trainfixture;

QString Namer(CPoint p) {
    return QString("*%1,%2").arg(p.x).arg(p.y);
}

QString Cell(const QTableView* t, int row, int column) {
    const QModelIndex index = t->model()->index(row, column);
    return index.isValid() ? index.data().toString() : QString("(none)");
}

TEST(ScoreWindow, TablesShowTheScore) {
    CScoreWindow w(ScoredRun(), Namer, QImage());
    const auto* summary = w.findChild<QTableView*>("summary");
    ASSERT_TRUE(summary);
    EXPECT_EQ(Cell(summary, 0, 1), "4");
    EXPECT_EQ(Cell(summary, 1, 1), "3 (75%)");
    EXPECT_EQ(Cell(summary, 2, 1), "1");
    EXPECT_EQ(Cell(summary, 3, 1), "1");
    EXPECT_EQ(Cell(summary, 4, 1), "2.00 s / 0.62 s");
    EXPECT_EQ(Cell(summary, 9, 1), "0.50 / 0.50");

    const auto* classes = w.findChild<QTableView*>("classes");
    ASSERT_TRUE(classes);
    EXPECT_EQ(Cell(classes, 2, 3), "100%");
    EXPECT_EQ(Cell(classes, 4, 3), "0%");
    EXPECT_EQ(Cell(classes, 1, 3), "—");

    const auto* pairs = w.findChild<QTableView*>("pairs");
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->model()->rowCount(), 5);
    EXPECT_EQ(Cell(pairs, 0, 3), "1.5");      // delay
    EXPECT_EQ(Cell(pairs, 1, 6), "*0,50");    // plotted from
    EXPECT_EQ(Cell(pairs, 1, 7), "*0,120");   // plotted to
    EXPECT_EQ(Cell(pairs, 1, 5), "*100,100"); // true end
    EXPECT_EQ(Cell(pairs, 1, 15), "否 / 是"); // plot misses the radiant, the streak does not
    EXPECT_EQ(Cell(pairs, 2, 2), "漏看");
    EXPECT_EQ(Cell(pairs, 4, 0), "誤報");
    EXPECT_EQ(Cell(pairs, 0, 10), "有");
    EXPECT_EQ(Cell(pairs, 0, 11), "有");
}

TEST(ScoreWindow, AnotherToleranceScoresAgain) {
    CScoreWindow w(ScoredRun(), Namer, QImage(), [](const CRunRecord& run, double seconds) {
        CRunRecord r = run;
        r.m_settings.m_toleranceSec = seconds;
        ScoreRecord(r, FlatSky);
        return r;
    });
    w.SetTolerance(1.8); // the delays were 1.5, 2 and 3 s
    auto* summary = w.findChild<QTableView*>("summary");
    ASSERT_TRUE(summary);
    EXPECT_EQ(Cell(summary, 1, 1), "1 (25%)");
    EXPECT_EQ(w.Run().m_settings.m_toleranceSec, 1.8);
    EXPECT_EQ(w.findChild<QTableView*>("pairs")->model()->rowCount(),
              7); // four meteors, three false alarms
}

TEST(ScoreWindow, HandsTheRunAsItStandsToThePlottingChart) {
    CScoreWindow w(ScoredRun(), Namer, QImage(), [](const CRunRecord& run, double seconds) {
        CRunRecord r = run;
        r.m_settings.m_toleranceSec = seconds;
        ScoreRecord(r, FlatSky);
        return r;
    });
    std::vector<std::pair<double, CWatchPlot>> asked;
    w.OfferWatchPlot([&](const CRunRecord& run, CWatchPlot how) {
        asked.emplace_back(run.m_settings.m_toleranceSec, how);
    });
    w.SetTolerance(1.8);
    for (const char* name : {"plotPreview", "plotExport"}) {
        auto* button = w.findChild<QPushButton*>(name);
        ASSERT_TRUE(button) << name;
        button->click();
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::pair(1.8, CWatchPlot::Preview));
    EXPECT_EQ(asked[1], std::pair(1.8, CWatchPlot::Export));
}

TEST(ScoreWindow, ExportsCsvWithByteOrderMarkAndPng) {
    CScoreWindow w(ScoredRun(), Namer, QImage());
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(w.ExportPairs(dir.filePath("pairs.csv"), &error)) << error.toStdString();
    ASSERT_TRUE(w.ExportReport(dir.filePath("report.csv"), &error)) << error.toStdString();
    ASSERT_TRUE(w.ExportPicture(dir.filePath("paths.png"), &error)) << error.toStdString();

    QFile pairs(dir.filePath("pairs.csv"));
    ASSERT_TRUE(pairs.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = pairs.readAll().split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBF流星,"));
    EXPECT_TRUE(lines[0].endsWith("\r"));
    // A star name with a comma in it is quoted.
    EXPECT_TRUE(lines[2].contains("\"*0,50\",\"*0,120\"")) << lines[2].toStdString();

    QFile report(dir.filePath("report.csv"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = report.readAll().split('\n');
    EXPECT_TRUE(rows[0].startsWith("\xEF\xBB\xBF時間,從,到,星等,備注"));
    // Newest first: the fourth meteor (class 3, no train) heads the list.
    EXPECT_TRUE(rows[1].endsWith(",3,\r")) << rows[1].toStdString();

    EXPECT_EQ(QImage(dir.filePath("paths.png")).size(), QSize(800, 600));
    EXPECT_FALSE(w.ExportPairs(dir.filePath("missing/pairs.csv"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The pairs' export is the table as shown, row by row.
TEST(ScoreWindow, ThePairsExportIsTheTableShown) {
    CScoreWindow w(ScoredRun(), Namer, QImage());
    const auto* pairs = w.findChild<QTableView*>("pairs");
    ASSERT_TRUE(pairs);
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(w.ExportPairs(dir.filePath("pairs.csv"), &error)) << error.toStdString();
    QFile file(dir.filePath("pairs.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    ASSERT_EQ(lines.size(), pairs->model()->rowCount() + 2); // the headings, and after the last
    for (int row = 0; row < pairs->model()->rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < pairs->model()->columnCount(); ++c) {
            const QString cell = Cell(pairs, row, c);
            cells << (cell.contains(',') ? '"' + cell + '"' : cell);
        }
        EXPECT_EQ(lines[row + 1], cells.join(',')) << row;
    }
}

// The periods tab and the report of the visual method: six CSV files beside the chosen name,
// the trainee's and the truth's, and a one-page PDF.
TEST(ScoreWindow, ShowsThePeriodsAndWritesTheVisualMethodsReport) {
    CRunRecord run = ScoredRun();
    for (CSighting& s : run.m_log) // every sighting given to the run's shower
        s.m_shower = RunShowerCode(run.m_settings);
    run.m_startedUtc = 1786572000; // 2026-08-12 22:00:00 UT
    CScoreWindow w(run, Namer, QImage());
    const auto* periods = w.findChild<QTableView*>("periods");
    ASSERT_TRUE(periods);
    // One period: the shower's row, then the sporadics', watched for and none called.
    ASSERT_EQ(periods->model()->rowCount(), 2);
    bool sporadicRow = false;
    for (int c = 0; c < periods->model()->columnCount(); ++c)
        sporadicRow = sporadicRow || Cell(periods, 1, c) == "SPO";
    EXPECT_TRUE(sporadicRow);
    EXPECT_EQ(Cell(periods, 0, 0), QString::fromUtf8("22:00:00–22:00:50"));
    EXPECT_EQ(Cell(periods, 0, 5), "4 / 4");
    EXPECT_EQ(Cell(periods, 0, 6), "3 / 4");
    EXPECT_EQ(Cell(periods, 0, 11), QString::fromUtf8("有效觀測時間不到 10 分鐘，數字沒有意義"));

    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(w.ExportVmdb(dir.filePath("watch.csv"), &error)) << error.toStdString();
    for (const char* name :
         {"watch-session.csv", "watch-rate.csv", "watch-magnitude.csv", "watch-truth-session.csv",
          "watch-truth-rate.csv", "watch-truth-magnitude.csv"})
        EXPECT_TRUE(QFileInfo(dir.filePath(name)).size() > 0) << name;
    QFile rates(dir.filePath("watch-truth-rate.csv"));
    ASSERT_TRUE(rates.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rates.readAll().contains(";2026-08-12 22:00:00;2026-08-12 22:00:50;"));
    ASSERT_TRUE(w.ExportSummary(dir.filePath("watch.pdf"), &error)) << error.toStdString();
    QFile pdf(dir.filePath("watch.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_FALSE(w.ExportVmdb(dir.filePath("missing/watch.csv"), &error));
}

// Another period length cuts the watch again: 40 minutes are three periods of 15, two of 30,
// each with a row for the shower and one for the sporadics.
TEST(ScoreWindow, AnotherPeriodLengthCutsTheWatchAgain) {
    CRunRecord run = ScoredRun();
    run.m_durationMs = 40 * 60000;
    run.m_watch.m_periodMinutes = 15;
    CScoreWindow w(run, Namer, QImage());
    int heard = 0;
    w.OnPeriodChosen([&](const CRunRecord& r) { heard = r.m_watch.m_periodMinutes; });
    EXPECT_EQ(w.findChild<QTableView*>("periods")->model()->rowCount(), 6);
    auto* spin = w.findChild<QSpinBox*>("periodMinutes");
    ASSERT_TRUE(spin);
    spin->setValue(30);
    EXPECT_EQ(w.findChild<QTableView*>("periods")->model()->rowCount(), 4);
    EXPECT_EQ(heard, 30);
    EXPECT_EQ(w.Run().m_watch.m_periodMinutes, 30);
}

TEST(ScoreWindow, PictureShowsStreaksAndPlotsInTheirColours) {
    CRunRecord run = ScoredRun();
    // Move the fixture onto the picture.
    for (CRunMeteor& m : run.m_meteors) {
        m.m_drawnStart = {m.m_drawnStart.x + 300, m.m_drawnStart.y + 300};
        m.m_drawnEnd = {m.m_drawnEnd.x + 300, m.m_drawnEnd.y + 300};
    }
    run.m_log[1].m_plotStart = {500, 200};
    run.m_log[1].m_plotEnd = {600, 200};
    const QImage picture = ComparisonPicture(QImage(), run);
    EXPECT_EQ(picture.pixelColor(350, 300), kTrueStreakColour); // middle of the first streak
    EXPECT_EQ(picture.pixelColor(550, 200), kPlottedPathColour);
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::black));
    // The legend in the lower left corner shows both colours beside their texts.
    std::set<QRgb> corner;
    for (int y = picture.height() - 80; y < picture.height(); ++y)
        for (int x = 0; x < 60; ++x)
            corner.insert(picture.pixel(x, y));
    EXPECT_TRUE(corner.count(kTrueStreakColour.rgb()));
    EXPECT_TRUE(corner.count(kPlottedPathColour.rgb()));
}

// A run file may say its chart was of any size up to the bound: the picture is drawn at most
// kMaxPictureSide on its longer side, the paths scaled with it.
TEST(ScoreWindow, PictureOfAHugeChartIsScaledDown) {
    CRunRecord run = ScoredRun();
    run.m_settings.m_clientWidth = 16384;
    run.m_settings.m_clientHeight = 8192;
    for (CRunMeteor& m : run.m_meteors) {
        m.m_drawnStart = {8000, 4000};
        m.m_drawnEnd = {8400, 4000};
    }
    const QImage picture = ComparisonPicture(QImage(), run);
    EXPECT_EQ(picture.size(), QSize(kMaxPictureSide, kMaxPictureSide / 2));
    EXPECT_EQ(picture.pixelColor(2050, 1000), kTrueStreakColour);
}

// A seeded run shows its seed first, and every run its rates from the trainee's count: the four
// sightings of 50 s are 288 an hour, at the default limiting magnitude and altitude.
TEST(ScoreWindow, ASeededRunShowsItsSeedAndEveryRunItsRates) {
    CRunRecord run = ScoredRun();
    run.m_settings.m_seed = 42;
    run.m_settings.m_hourlyRate = 1200.0;
    CScoreWindow w(run, Namer, QImage());
    const auto* summary = w.findChild<QTableView*>("summary");
    ASSERT_TRUE(summary);
    EXPECT_EQ(Cell(summary, 0, 0), QString::fromUtf8("種子"));
    EXPECT_EQ(Cell(summary, 0, 1), "42");
    EXPECT_EQ(Cell(summary, 1, 1), "4"); // the score's own lines follow
    // The effective time, then the rates: four sightings in 50 s are too short a watch to give
    // a rate, and the window says so in place of the number.
    const int rates = summary->model()->rowCount() - 4;
    EXPECT_EQ(Cell(summary, rates, 1), "0.8 min (0.0 / 0.0 min)");
    const QString tooShort = QString::fromUtf8("有效觀測時間不到 10 分鐘，數字沒有意義");
    EXPECT_EQ(Cell(summary, rates + 1, 1), tooShort + " / 1200");
    EXPECT_TRUE(Cell(summary, rates + 2, 1).startsWith(tooShort + " / "))
        << Cell(summary, rates + 2, 1).toStdString();
    EXPECT_TRUE(Cell(summary, rates + 3, 1).contains("°"))
        << Cell(summary, rates + 3, 1).toStdString();
    // An hour long, the four are too few.
    run.m_durationMs = 3600000;
    CScoreWindow sparse(run, Namer, QImage());
    EXPECT_TRUE(Cell(sparse.findChild<QTableView*>("summary"), rates + 1, 1)
                    .startsWith(QString::fromUtf8("流星不到 10 顆")));

    // An exam not answered yet says so rather than showing empty figures.
    run.m_settings.m_exam = true;
    CScoreWindow exam(run, Namer, QImage());
    const auto* examSummary = exam.findChild<QTableView*>("summary");
    EXPECT_EQ(Cell(examSummary, 0, 1), QString::fromUtf8("42（考題）"));
    EXPECT_EQ(Cell(examSummary, 1, 1), QString::fromUtf8("尚未作答"));
}

TEST(HistoryWindow, ListsRunsPlotsProgressAndNamesBadFiles) {
    QTemporaryDir dir;
    CRunHistory history(dir.path());
    QString error;
    CRunRecord run = ScoredRun();
    ASSERT_FALSE(history.Add(run, &error).isEmpty());
    run.m_startedUtc += 86400;
    ASSERT_FALSE(history.Add(run, &error).isEmpty());
    QFile bad(dir.filePath("run-broken.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\"format\": \"vesk-run\"");
    bad.close();

    std::vector<std::int64_t> opened;
    CHistoryWindow w(
        history, [&](const CRunRecord& r, const QString&) { opened.push_back(r.m_startedUtc); });
    const auto* runs = w.findChild<QTableView*>("runs");
    ASSERT_TRUE(runs);
    ASSERT_EQ(runs->model()->rowCount(), 2);
    EXPECT_EQ(Cell(runs, 0, 1), QString::fromUtf8("每分鐘 20"));
    EXPECT_EQ(Cell(runs, 0, 3), "0:50");
    EXPECT_EQ(Cell(runs, 0, 4), "75%");
    EXPECT_EQ(Cell(runs, 0, 8), "0.50");
    const auto* problems = w.findChild<QListWidget*>("problems");
    ASSERT_TRUE(problems);
    ASSERT_EQ(problems->count(), 1);
    EXPECT_TRUE(problems->item(0)->text().contains("run-broken.json"));

    // The progress plot's axes tick at round values (0, 0.2, 0.4 ..., not 0.275, 0.55 ...).
    const auto* progress = w.findChild<QChartView*>("progress");
    ASSERT_TRUE(progress);
    for (QAbstractAxis* axis : progress->chart()->axes()) {
        const auto* values = qobject_cast<QValueAxis*>(axis);
        if (!values)
            continue;
        const double step = (values->max() - values->min()) / (values->tickCount() - 1);
        for (int k = 0; k < values->tickCount(); ++k) {
            const double tick = (values->min() + k * step) * 100;
            EXPECT_NEAR(tick, std::round(tick), 1e-6) << values->titleText().toStdString();
        }
    }

    w.OpenRow(1);
    EXPECT_EQ(opened, std::vector<std::int64_t>{run.m_startedUtc});
    w.DeleteRow(0, false);
    EXPECT_EQ(runs->model()->rowCount(), 1);
    EXPECT_EQ(Cell(runs, 0, 0),
              QDateTime::fromSecsSinceEpoch(run.m_startedUtc).toString("yyyy-MM-dd HH:mm"));
    EXPECT_EQ(QDir(dir.path()).entryList({"run-*.json"}).size(), 2); // one run and the bad file
}

// A realistic run's row says the rates it was set to (or that it was the night's sky) and its
// showers, never the classic setting; every figure of the plot can be chosen, and one that no run
// has says so in place of an empty chart.
TEST(HistoryWindow, RealisticRowsAndEveryFigureOfThePlot) {
    QTemporaryDir dir;
    CRunHistory history(dir.path());
    QString error;
    CRunRecord classic = ScoredRun();
    CRunRecord realistic = ScoredRun();
    realistic.m_startedUtc += 60;
    realistic.m_settings.m_seed = 7;
    realistic.m_settings.m_hourlyRate = 60;
    realistic.m_settings.m_sporadicRate = 10;
    for (CRunMeteor& m : realistic.m_meteors)
        m.m_facts = CMeteorFacts{2.0, false, "PER", 30.0};
    realistic.m_meteors[3].m_facts = CMeteorFacts{2.0, true, "SPO", 10.0};
    CRunRecord night = realistic;
    night.m_startedUtc += 60;
    night.m_settings.m_hasSite = true;
    for (const CRunRecord& r : {classic, realistic, night})
        ASSERT_FALSE(history.Add(r, &error).isEmpty()) << error.toStdString();

    CHistoryWindow w(history, nullptr);
    const auto* runs = w.findChild<QTableView*>("runs");
    ASSERT_EQ(runs->model()->rowCount(), 3);
    EXPECT_EQ(Cell(runs, 0, 1), QString::fromUtf8("每分鐘 20"));
    EXPECT_EQ(Cell(runs, 1, 1), QString::fromUtf8("每小時 60 + 偶發 10"));
    EXPECT_EQ(Cell(runs, 2, 1), QString::fromUtf8("當晚的天空"));
    EXPECT_EQ(Cell(runs, 1, 2), "PER SPO");
    EXPECT_EQ(Cell(runs, 0, 5), "0%"); // the one faint meteor, class 5, was missed

    auto* choice = w.findChild<QComboBox*>("progressChoice");
    const auto* progress = w.findChild<QChartView*>("progress");
    const auto* nothing = w.findChild<QLabel*>("progressEmpty");
    ASSERT_TRUE(choice && progress && nothing);
    ASSERT_EQ(choice->count(), 7);
    // No sighting of the fixture has a speed estimate: only that figure has nothing to plot.
    for (int k = 0; k < choice->count(); ++k) {
        choice->setCurrentIndex(k);
        const bool speed = k == 5;
        EXPECT_EQ(nothing->isHidden(), !speed) << k;
        int points = 0;
        for (QAbstractSeries* series : progress->chart()->series())
            points += int(static_cast<QLineSeries*>(series)->count());
        EXPECT_EQ(points, speed ? 0 : k == 0 ? 6 : 3) << k;
    }
}

// The drills are listed newest first beside the runs, with what was hidden, what was typed, what
// the count read off and the error; before the first one the list says how it fills.
TEST(HistoryWindow, ListsTheDrills) {
    QTemporaryDir dir;
    CRunHistory history(dir.path());
    {
        CHistoryWindow w(history, nullptr);
        EXPECT_FALSE(w.findChild<QLabel*>("drillsEmpty")->isHidden());
    }
    QString error;
    CDrill count{CDrill::Kind::Count, 1798000000, 3, 5.5, 12, 5.3, -0.2};
    CDrill rate{CDrill::Kind::Rate, 1798000600, 0, 120, 150, std::nullopt, 25.0};
    ASSERT_TRUE(AddDrill(dir.path(), count, &error)) << error.toStdString();
    ASSERT_TRUE(AddDrill(dir.path(), rate, &error)) << error.toStdString();
    CHistoryWindow w(history, nullptr);
    const auto* drills = w.findChild<QTableView*>("drills");
    ASSERT_TRUE(drills);
    EXPECT_TRUE(w.findChild<QLabel*>("drillsEmpty")->isHidden());
    ASSERT_EQ(drills->model()->rowCount(), 2);
    const QStringList rateRow = {Cell(drills, 0, 2), Cell(drills, 0, 3), Cell(drills, 0, 4),
                                 Cell(drills, 0, 6)};
    EXPECT_EQ(rateRow, (QStringList{QString::fromUtf8("—"), QString::fromUtf8("每小時 120"),
                                    QString::fromUtf8("每小時 150"), "+25%"}));
    const QStringList countRow = {Cell(drills, 1, 2), Cell(drills, 1, 3), Cell(drills, 1, 4),
                                  Cell(drills, 1, 5), Cell(drills, 1, 6)};
    EXPECT_EQ(countRow, (QStringList{"3", "5.50", QString::fromUtf8("12 顆"), "5.30", "-0.20"}));
}

// Open and Delete need a chosen run; a history without runs says how it fills.
TEST(HistoryWindow, ActsOnAChosenRunAndSaysWhenItIsEmpty) {
    QTemporaryDir dir;
    CRunHistory history(dir.path());
    auto buttonsOn = [](const CHistoryWindow& w) {
        QStringList on;
        for (const QPushButton* b : w.findChildren<QPushButton*>())
            if (b->isEnabled())
                on << b->text();
        return on;
    };
    {
        CHistoryWindow empty(history, nullptr);
        const auto* note = empty.findChild<QLabel*>("emptyNote");
        ASSERT_TRUE(note);
        EXPECT_FALSE(note->isHidden());
        EXPECT_EQ(buttonsOn(empty), QStringList{QString::fromUtf8("關閉")});
    }
    QString error;
    ASSERT_FALSE(history.Add(ScoredRun(), &error).isEmpty());
    CHistoryWindow w(history, nullptr);
    EXPECT_TRUE(w.findChild<QLabel*>("emptyNote")->isHidden());
    EXPECT_EQ(buttonsOn(w).size(), 1);
    auto* runs = w.findChild<QTableView*>("runs");
    runs->selectRow(0);
    EXPECT_EQ(buttonsOn(w).size(), 3);
    runs->clearSelection();
    EXPECT_EQ(buttonsOn(w).size(), 1);
}

} // namespace

namespace {

// The tables' clock keeps the time zone's offset per quarter hour: it must read as the plain
// clock does on both sides of daylight-saving changes, also of zones a half hour off and of a
// zone that changes by half an hour.
TEST(LocalClock, ReadsAsThePlainClockAcrossOffsetChanges) {
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    const std::int64_t spans[] = {1772841600,  // 2026-03-07 00:00 UTC
                                  1774656000,  // 2026-03-28
                                  1790985600}; // 2026-10-03
    for (const char* zone : {"Europe/Berlin", "America/St_Johns", "Australia/Lord_Howe", "UTC"}) {
        setenv("TZ", zone, 1);
        tzset();
        CLocalClock clock;
        for (const std::int64_t from : spans)
            for (std::int64_t t = from; t < from + 3 * 86400; t += 127)
                ASSERT_EQ(clock.Text(t), ClockText(t)) << zone << " at " << t;
    }
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace

namespace {

// Three thousand files that cannot be read: their list scrolls inside a window of its usual
// size, so the window and its buttons stay on the screen.
TEST(HistoryWindow, ManyBadFilesScrollInsideAWindowThatFits) {
    QTemporaryDir dir;
    for (int k = 0; k < 3000; ++k) {
        QFile bad(dir.filePath(QString("run-bad-%1.json").arg(k)));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    }
    CRunHistory history(dir.path());
    CHistoryWindow w(history, [](const CRunRecord&, const QString&) {});
    const auto* problems = w.findChild<QListWidget*>("problems");
    ASSERT_TRUE(problems);
    EXPECT_EQ(problems->count(), 3000);
    EXPECT_LE(problems->maximumHeight(), 200);
    EXPECT_LE(w.sizeHint().height(), 800);
    EXPECT_LE(w.minimumSizeHint().height(), 800);
}

} // namespace
