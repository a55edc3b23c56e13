// SPDX-License-Identifier: GPL-3.0-or-later
// The index beside the run files and the listing of their folder: an index as the program wrote
// it before still reads, every figure comes back exactly, a line that does not read is left out,
// and the listing gives every run file with the size and time the index is checked against.
#include "train/RunIndex.h"
#include "train/RunFolder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <limits>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

constexpr char kHeader[] = "vesk run index 2\n";
// A realistic run as the earlier program wrote it: seventeen digits a number, the names in no
// particular order.
constexpr char kEarlierLineB[] = "run-b.json\t2048\t1700000000123\t1700000000\t900000\t4\t7\t2\t1\t"
                                 "75\t1.2\t-0.5\t\t1\t60.5\t12\tPER SPO\t0.10000000000000001\t"
                                 "3.2999999999999998\t\t66.666666666666671\n";
constexpr char kEarlierLineA[] =
    "run-a.json\t100\t5\t1600000000\t60000\t20\t0\t0\t0\t\t\t\t\t0\t0\t0\t\t\t\t\t\n";

TEST(RunIndex, ReadsAnIndexTheProgramWroteBeforeAndFindsEveryName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("index.tsv");
    Write(path, QByteArray(kHeader) + kEarlierLineB + kEarlierLineA);
    const CRunIndex index = ReadRunIndex(path);
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(FindInRunIndex(index, "run-c.json"), nullptr);
    const CRunIndexEntry* a = FindInRunIndex(index, "run-a.json");
    const CRunIndexEntry* b = FindInRunIndex(index, "run-b.json");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->m_size, 100);
    EXPECT_FALSE(a->m_summary.m_scored);
    EXPECT_FALSE(a->m_summary.m_seenPercent);
    EXPECT_EQ(a->m_summary.m_frequency, 20);
    EXPECT_EQ(b->m_size, 2048);
    EXPECT_EQ(b->m_modifiedMs, 1700000000123);
    const CRunSummary& s = b->m_summary;
    EXPECT_EQ(s.m_startedUtc, 1700000000);
    EXPECT_EQ(s.m_durationMs, 900000);
    EXPECT_EQ(s.m_seed, 7u);
    EXPECT_TRUE(s.m_practice && !s.m_exam && s.m_scored && s.m_observerSky);
    EXPECT_EQ(s.m_seenPercent, 75.0);
    EXPECT_EQ(s.m_magnitudeBias, -0.5);
    EXPECT_FALSE(s.m_examRadiantErrorDeg);
    EXPECT_EQ(s.m_hourlyRate, 60.5);
    EXPECT_EQ(s.m_showers, "PER SPO");
    EXPECT_EQ(s.m_faintSeenPercent, 0.1);
    EXPECT_EQ(s.m_delayMedianSec, 3.3);
    EXPECT_FALSE(s.m_speedBias);
    EXPECT_EQ(s.m_associationPercent, 200.0 / 3.0);
}

TEST(RunIndex, ReadsBackEveryFigureExactlyAndInNameOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("index.tsv");
    CRunIndexEntry awkward{"run-z.json", 1, -1, {}};
    CRunSummary& s = awkward.m_summary;
    s.m_seed = std::numeric_limits<std::uint64_t>::max();
    s.m_exam = true;
    s.m_seenPercent = 0.1 + 0.2;
    s.m_plotErrorDeg = 1e-300;
    s.m_magnitudeBias = -0.0;
    s.m_hourlyRate = 1.0 / 3.0;
    s.m_sporadicRate = 5e22;
    s.m_delayMedianSec = std::numeric_limits<double>::denorm_min();
    CRunIndexEntry plain{"run-m.json", 7, 8, {}};
    QString error;
    ASSERT_TRUE(WriteRunIndex(path, {awkward, plain}, &error)) << error.toStdString();
    const CRunIndex back = ReadRunIndex(path);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].m_name, "run-m.json");
    EXPECT_TRUE(back[0].m_summary == plain.m_summary);
    EXPECT_EQ(back[1].m_modifiedMs, -1);
    EXPECT_TRUE(back[1].m_summary == s);
    EXPECT_TRUE(std::signbit(*back[1].m_summary.m_magnitudeBias));
}

TEST(RunIndex, LeavesOutEveryLineThatDoesNotRead) {
    const QByteArray good(kEarlierLineA);
    const auto with = [&](int field, const QByteArray& text) {
        QList<QByteArray> fields = good.trimmed().split('\t');
        fields[field] = text;
        return fields.join('\t') + '\n';
    };
    const QByteArray bad[] = {
        "run-x.json\t1\t2\n",         // too few fields
        good.trimmed() + "\textra\n", // too many
        with(0, ""),                  // no name
        with(1, "12x"),               // a number with more after it
        with(2, "+5"),                // a sign the index never writes
        with(5, "99999999999"),       // beyond an int
        with(7, "3"),                 // neither run, exam nor practice
        with(8, "2"),                 // a flag that is neither 0 nor 1
        with(9, "half"),              // a figure that is no number
        with(14, ""),                 // a rate that must be there
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("index.tsv");
    for (const QByteArray& line : bad) {
        Write(path, kHeader + line + kEarlierLineB);
        const CRunIndex index = ReadRunIndex(path);
        ASSERT_EQ(index.size(), 1u) << line.toStdString();
        EXPECT_EQ(index[0].m_name, "run-b.json");
    }
    // Another first line is another version, or no index at all.
    Write(path, QByteArray("vesk run index 3\n") + kEarlierLineA);
    EXPECT_TRUE(ReadRunIndex(path).empty());
}

// Thousands of files, more than one thread looks at, each listed once with its own size and time.
TEST(RunFolder, ListsEveryRunFileWithItsSizeAndTimeAndNothingElse) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    constexpr int kFiles = 2500;
    for (int i = 0; i < kFiles; ++i)
        Write(folder.filePath(QString("run-%1.json").arg(i, 4, 10, QChar('0'))),
              QByteArray(i % 7, 'x'));
    Write(folder.filePath("RUN-LOUD.JSON"), "{}");
    Write(folder.filePath("notes.json"), "{}");
    Write(folder.filePath("run-notes.txt"), "{}");
    ASSERT_TRUE(folder.mkdir("run-folder.json"));
    ASSERT_TRUE(QFile::link(folder.filePath("gone"), folder.filePath("run-nowhere.json")));
    ASSERT_TRUE(QFile::link(folder.filePath("run-folder.json"), folder.filePath("run-to.json")));
    ASSERT_TRUE(QFile::link(folder.filePath("run-0001.json"), folder.filePath("run-link.json")));

    const std::vector<CRunFileStamp> files = ListRunFolder(dir.path());
    ASSERT_EQ(files.size(), std::size_t(kFiles + 2));
    EXPECT_EQ(files[0].m_name, "RUN-LOUD.JSON"); // by name, capitals first
    EXPECT_EQ(files.back().m_name, "run-link.json");
    for (std::size_t i = 1; i < files.size(); ++i) {
        const QFileInfo info(folder.filePath(QFile::decodeName(files[i].m_name)));
        ASSERT_EQ(files[i].m_size, info.size()) << files[i].m_name.toStdString();
        EXPECT_EQ(files[i].m_modifiedMs, info.lastModified().toMSecsSinceEpoch());
        if (i < files.size() - 1) {
            EXPECT_EQ(files[i].m_name, QString("run-%1.json").arg(i - 1, 4, 10, QChar('0')));
        }
    }
    EXPECT_TRUE(ListRunFolder(folder.filePath("missing")).empty());
}

} // namespace
