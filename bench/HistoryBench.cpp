// SPDX-License-Identifier: GPL-3.0-or-later
// The history at size: the window opened on ten thousand run files (its index in place, and once
// with the index to be rebuilt from the files), one run deleted from it, and the score of an hour
// at 10,800 meteors an hour opened from it. The resident memory the open window adds is a counter.
#include "Catalogue.h"
#include "LongRun.h"
#include "Resident.h"
#include "observe/ChartPointName.h"
#include "train/Matching.h"
#include "train/RunBounds.h"
#include "train/RunFile.h"
#include "train/RunIndex.h"
#include "train/Scoring.h"
#include "trainui/HistoryWindow.h"
#include "trainui/ScoreWindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kHistoryRuns = 10000;
constexpr std::int64_t kFirstStart = 1700000000;

CRunRecord Scored(CRunRecord run) {
    const CPixelToSky flat = [](CPoint p) {
        return std::optional<CSkyPosition>(CSkyPosition{-p.x * 0.002, -p.y * 0.002});
    };
    // The rate as set, within what the settings allow.
    run.m_settings.m_frequency =
        int(std::min<std::int64_t>(kMaxFrequency, std::int64_t(run.m_meteors.size()) * 60000 /
                                                      std::max<std::int64_t>(1, run.m_durationMs)));
    run.m_score = ScoreRun(run, MatchSightings(run.m_meteors, run.m_log, CMatchOptions{}), flat);
    return run;
}

// A run file as the program writes it, without the program's flush to the disk (the folder is
// the benchmark's own and thrown away).
void WriteRun(const QString& path, const CRunRecord& run) {
    QFile file(path);
    const QByteArray json = RunToJson(run);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// A folder of kHistoryRuns run files, each a quarter of an hour at four meteors a minute, one a
// day; made once, and opened once so that its index is in place.
QString HistoryFolder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        CRunRecord run = Scored(bench::LongRun(60, 15000));
        for (int i = 0; i < kHistoryRuns; ++i) {
            run.m_startedUtc = kFirstStart + std::int64_t{i} * 86400;
            WriteRun(dir.filePath(QString("run-%1.json").arg(i, 5, 10, QChar('0'))), run);
        }
        CRunHistory(dir.path()).Load();
        return true;
    }();
    (void)made;
    return dir.path();
}

void Show(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
}

void BM_HistoryOpen(benchmark::State& state) {
    const QString folder = HistoryFolder();
    // What the first window on the history added to the process: later ones reuse the memory
    // that the ones before gave back.
    static long added = -1;
    for (auto _ : state) {
        const long before = bench::ResidentBytes();
        CRunHistory history(folder);
        CHistoryWindow window(history, {});
        Show(window);
        if (added < 0)
            added = bench::ResidentBytes() - before;
        state.counters["runs"] = double(history.Runs().size());
    }
    state.counters["added_mb"] = double(added) / (1024.0 * 1024.0);
}
BENCHMARK(BM_HistoryOpen)->Unit(benchmark::kMillisecond);

// The history's list alone, without its window: the folder listed, every file looked at, the
// index read.
void BM_HistoryLoad(benchmark::State& state) {
    CRunHistory history(HistoryFolder());
    for (auto _ : state) {
        history.Load();
        benchmark::DoNotOptimize(history.Runs().data());
    }
}
BENCHMARK(BM_HistoryLoad)->Unit(benchmark::kMillisecond);

// The first open after the index was lost: every file is read once.
void BM_HistoryOpenWithoutIndex(benchmark::State& state) {
    const QString folder = HistoryFolder();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(QDir(folder).filePath(kRunIndexName));
        state.ResumeTiming();
        CRunHistory history(folder);
        CHistoryWindow window(history, {});
        Show(window);
    }
}
BENCHMARK(BM_HistoryOpenWithoutIndex)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_HistoryDeleteRun(benchmark::State& state) {
    const QString folder = HistoryFolder();
    CRunHistory history(folder);
    CHistoryWindow window(history, {});
    Show(window);
    for (auto _ : state) {
        state.PauseTiming();
        // The file is put back afterwards as it was, so the folder and its index stay whole.
        const QString path = history.Runs().front().m_path;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        file.close();
        const QDateTime modified = QFileInfo(path).lastModified();
        state.ResumeTiming();
        window.DeleteRow(0, false);
        QCoreApplication::processEvents();
        state.PauseTiming();
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.setFileTime(modified, QFileDevice::FileModificationTime);
        file.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryDeleteRun)->Unit(benchmark::kMillisecond)->Iterations(20);

// A history holding one run: an hour at 10,800 meteors an hour.
QString BusyHourFolder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        CRunRecord run = Scored(bench::LongRun(10800, 333));
        run.m_startedUtc = kFirstStart;
        WriteRun(dir.filePath("run-busy.json"), run);
        return true;
    }();
    (void)made;
    return dir.path();
}

void BM_ScoreFromHistory(benchmark::State& state) {
    CVeskDoc& doc = bench::ShippedCatalogue();
    bench::Project(doc, kDefaultChartView);
    const CStarNamer namer = [&doc](CPoint p) {
        return DescribeChartPoint(doc, p, bench::Client());
    };
    CRunHistory history(BusyHourFolder());
    std::unique_ptr<CScoreWindow> score;
    CHistoryWindow window(history, [&](const CRunRecord& run, const QString&) {
        score = std::make_unique<CScoreWindow>(run, namer, QImage());
        Show(*score);
    });
    Show(window);
    if (history.Runs().empty()) {
        const QString why = history.Problems().empty() ? QString("no run file")
                                                       : history.Problems().front().m_reason;
        state.SkipWithError(qPrintable(why));
        return;
    }
    state.counters["file_mb"] = double(QFileInfo(history.Runs().front().m_path).size()) / 1e6;
    for (auto _ : state) {
        window.OpenRow(0);
        state.PauseTiming();
        if (!score)
            state.SkipWithError("the score did not open");
        score.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScoreFromHistory)->Unit(benchmark::kMillisecond);

} // namespace
