// SPDX-License-Identifier: GPL-3.0-or-later
// Run files: a round trip keeps everything, and the history skips bad files by name without
// touching them.
#include "train/RunFile.h"
#include "TrainFixture.h"
#include "train/RunHistory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace trainfixture;

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(RunFile, RoundTripKeepsTheWholeRun) {
    const CRunRecord run = ScoredRun();
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath("run.json");
    ASSERT_TRUE(SaveRunFile(path, run, &error)) << error.toStdString();
    const std::optional<CRunRecord> back = LoadRunFile(path, &error);
    ASSERT_TRUE(back) << error.toStdString();

    EXPECT_EQ(RunToJson(*back), RunToJson(run));
    EXPECT_EQ(back->m_startedUtc, run.m_startedUtc);
    EXPECT_DOUBLE_EQ(back->m_settings.m_view.m_radiantRA, run.m_settings.m_view.m_radiantRA);
    ASSERT_EQ(back->m_meteors.size(), 4u);
    EXPECT_EQ(back->m_meteors[1].m_drawnEnd, (CPoint{100, 100}));
    EXPECT_TRUE(back->m_meteors[2].m_hasTrain);
    ASSERT_EQ(back->m_log.size(), 4u);
    EXPECT_TRUE(back->m_log[1].m_plotted);
    EXPECT_EQ(back->m_log[1].m_plotEnd, (CPoint{0, 120}));
    EXPECT_FALSE(back->m_log[2].m_plotted);
    EXPECT_FALSE(back->m_log[2].m_magnitude.has_value());
    ASSERT_TRUE(back->m_score);
    EXPECT_EQ(back->m_score->m_falseAlarms, 1);
    EXPECT_EQ(back->m_score->m_pairs[1].m_plotFromRadiant, false);
    EXPECT_FALSE(back->m_score->m_pairs[2].m_delaySec.has_value());
}

TEST(RunFile, KeepsTheChartsProjectionAndReadsOlderRunsAsEquidistant) {
    CRunRecord run = ScoredRun();
    run.m_settings.m_view.m_projection = CProjectionKind::Gnomonic;
    const QByteArray json = RunToJson(run);
    QString error;
    const std::optional<CRunRecord> back = RunFromJson(json, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->m_settings.m_view.m_projection, CProjectionKind::Gnomonic);

    // A run saved before the field existed.
    QByteArray older = json;
    older.replace("\"gnomonic\": true,", "");
    ASSERT_NE(older, json);
    const std::optional<CRunRecord> old = RunFromJson(older, &error);
    ASSERT_TRUE(old) << error.toStdString();
    EXPECT_EQ(old->m_settings.m_view.m_projection, CProjectionKind::Equidistant);
    // Anything but a boolean is refused.
    QByteArray hostile = json;
    hostile.replace("\"gnomonic\": true", "\"gnomonic\": 1");
    ASSERT_NE(hostile, json);
    EXPECT_FALSE(RunFromJson(hostile, &error));
}

TEST(RunFile, RefusesBadContentWithAReason) {
    const QByteArray good = RunToJson(ScoredRun());
    QByteArray hostile = good;
    hostile.replace("\"magnitude\": 5", "\"magnitude\": 99");
    ASSERT_NE(hostile, good);
    QByteArray newer = good;
    newer.replace("\"version\": 1", "\"version\": 2");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.left(good.size() / 2)},
        {"not an object", "[1, 2]"},
        {"another format", R"({"format": "other", "version": 1})"},
        {"newer", newer},
        {"out of range", hostile},
        {"wrong type", R"({"format": "vesk-run", "version": 1, "startedUtc": "x"})"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(RunFromJson(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
    QString error;
    RunFromJson(newer, &error);
    EXPECT_TRUE(error.contains("2")) << error.toStdString();
}

TEST(RunHistory, BadFilesAreNamedSkippedAndLeftAlone) {
    QTemporaryDir dir;
    CRunHistory history(dir.path());
    CRunRecord first = ScoredRun();
    CRunRecord second = ScoredRun();
    second.m_startedUtc += 3600;
    QString error;
    ASSERT_FALSE(history.Add(second, &error).isEmpty()) << error.toStdString();
    ASSERT_FALSE(history.Add(first, &error).isEmpty()) << error.toStdString();

    const QByteArray good = RunToJson(first);
    QByteArray newer = good;
    newer.replace("\"version\": 1", "\"version\": 7");
    // The corrupt file takes the name the next run would get.
    CRunRecord third = ScoredRun();
    third.m_startedUtc += 7200;
    const QString thirdName =
        "run-" +
        QDateTime::fromSecsSinceEpoch(third.m_startedUtc, Qt::UTC).toString("yyyyMMdd-HHmmss") +
        ".json";
    const QMap<QString, QByteArray> bad{
        {thirdName, "{ this is not json"},
        {"run-truncated.json", good.left(good.size() - 40)},
        {"run-newer.json", newer},
        {"run-huge.json", QByteArray(kMaxRunFileBytes + 1, ' ')},
    };
    for (auto it = bad.begin(); it != bad.end(); ++it)
        Write(dir.filePath(it.key()), it.value());
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("run-device.json")));

    history.Load();
    ASSERT_EQ(history.Runs().size(), 2u);
    EXPECT_EQ(history.Runs()[0].m_run.m_startedUtc, first.m_startedUtc); // oldest first
    EXPECT_EQ(history.Runs()[1].m_run.m_startedUtc, second.m_startedUtc);
    QStringList named;
    for (const CRunHistory::Problem& p : history.Problems()) {
        named << p.m_fileName;
        EXPECT_FALSE(p.m_reason.isEmpty()) << p.m_fileName.toStdString();
    }
    named.sort();
    QStringList expected = bad.keys();
    expected << "run-device.json";
    expected.sort();
    EXPECT_EQ(named, expected);

    const QString added = history.Add(third, &error);
    ASSERT_FALSE(added.isEmpty()) << error.toStdString();
    EXPECT_NE(QFileInfo(added).fileName(), thirdName);
    for (auto it = bad.begin(); it != bad.end(); ++it)
        EXPECT_EQ(ReadAll(dir.filePath(it.key())), it.value()) << it.key().toStdString();
    history.Load();
    EXPECT_EQ(history.Runs().size(), 3u);

    ASSERT_TRUE(history.Remove(history.Runs()[0].m_path, &error)) << error.toStdString();
    EXPECT_EQ(history.Runs().size(), 2u);
    history.Load();
    EXPECT_EQ(history.Runs().size(), 2u);
}

} // namespace

namespace {

TEST(RunHistory, ToleranceIsKeptBesideTheRuns) {
    QTemporaryDir dir;
    EXPECT_EQ(CRunHistory(dir.path()).ToleranceSec(), 5.0);
    CRunHistory(dir.path()).SetToleranceSec(8.5);
    EXPECT_EQ(CRunHistory(dir.path()).ToleranceSec(), 8.5);
    CRunHistory(dir.path()).SetToleranceSec(-3.0); // nonsense falls back to the default
    EXPECT_EQ(CRunHistory(dir.path()).ToleranceSec(), 5.0);
}

} // namespace
