// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/RunHistory.h"

#include "res/TrainTexts.h"

#include "train/RunFile.h"
#include "train/RunFolder.h"
#include "train/RunIndex.h"

#include "platform/core/ParallelFor.h"
#include "platform/ui/SafeSave.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>

namespace {

// Runs started within the same second get the names -2, -3, ... after the first.
constexpr int kMaxSameSecond = 1000;
// Fewer files to read than this are read on one thread.
constexpr std::size_t kReadsPerThread = 16;
constexpr char kSettingsFile[] = "trainer.ini";
constexpr char kToleranceKey[] = "toleranceSeconds";
constexpr double kDefaultTolerance = 5.0;
constexpr double kMaxTolerance = 60.0;
constexpr char kPeriodKey[] = "periodMinutes";
// Short periods suit the short watches of training, as they suit a shower's maximum.
constexpr int kDefaultPeriodMinutes = kShortestPeriodMinutes;
// The settings file holds one number; a far larger file is not the program's.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

} // namespace

QString CRunHistory::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/runs";
}

CRunHistory::CRunHistory(QString folder) : m_folder(std::move(folder)) {}

void CRunHistory::Load() {
    m_runs.clear();
    m_problems.clear();
    const QDir dir(m_folder);
    const auto pathOf = [&dir](const QByteArray& name) {
        return dir.filePath(QFile::decodeName(name));
    };
    const QString indexPath = dir.filePath(kRunIndexName);
    const CRunIndex known = ReadRunIndex(indexPath);
    std::vector<CRunFileStamp> files = ListRunFolder(m_folder);
    // Each file's summary: from the index where it still matches the file, else read from it.
    std::vector<std::optional<CRunSummary>> summaries(files.size());
    std::vector<std::size_t> unread;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const CRunIndexEntry* old = FindInRunIndex(known, files[i].m_name);
        if (old && old->m_size == files[i].m_size && old->m_modifiedMs == files[i].m_modifiedMs)
            summaries[i] = old->m_summary;
        else
            unread.push_back(i);
    }
    // Files are read on a few threads: after the index was lost, there may be thousands.
    std::vector<QString> paths, errors(unread.size());
    for (const std::size_t i : unread)
        paths.push_back(pathOf(files[i].m_name));
    ParallelFor(unread.size(), kReadsPerThread, [&](std::size_t k) {
        if (const std::optional<CRunRecord> run = LoadRunFile(paths[k], &errors[k]))
            summaries[unread[k]] = Summarize(*run);
    });
    bool changed = false;
    for (std::size_t k = 0; k < unread.size(); ++k) {
        if (summaries[unread[k]])
            changed = true;
        else
            m_problems.push_back({QFile::decodeName(files[unread[k]].m_name), errors[k]});
    }
    CRunIndex index;
    index.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (summaries[i])
            index.push_back({std::move(files[i].m_name), files[i].m_size, files[i].m_modifiedMs,
                             std::move(*summaries[i])});
    // The index only saves reading: when it cannot be written the next Load reads the files.
    if (changed || index.size() != known.size()) {
        QString error;
        WriteRunIndex(indexPath, index, &error);
    }
    m_runs.reserve(index.size());
    for (CRunIndexEntry& e : index)
        m_runs.push_back({pathOf(e.m_name), std::move(e.m_summary)});
    std::stable_sort(m_runs.begin(), m_runs.end(), [](const Entry& a, const Entry& b) {
        return a.m_summary.m_startedUtc < b.m_summary.m_startedUtc;
    });
}

std::optional<CRunRecord> CRunHistory::Read(const Entry& entry, QString* error) {
    return LoadRunFile(entry.m_path, error);
}

QString CRunHistory::Add(const CRunRecord& run, QString* error) {
    if (!QDir().mkpath(m_folder)) {
        *error = Tr(kRunFolderFailed).arg(m_folder);
        return {};
    }
    const QString stamp =
        QDateTime::fromSecsSinceEpoch(run.m_startedUtc, Qt::UTC).toString("yyyyMMdd-HHmmss");
    // The whole file is written under a temporary name and only then linked to a run's name,
    // which fails when any file of that name exists (another run, a bad file, a link): nothing
    // already there is ever written over, and a program killed at any moment leaves either the
    // complete run or none (and perhaps a temporary file, which Load clears away).
    const QDir dir(m_folder);
    const QByteArray json = RunToJson(run);
    for (int n = 1; n <= kMaxSameSecond; ++n) {
        const QString path = dir.filePath(n == 1 ? QString("run-%1.json").arg(stamp)
                                                 : QString("run-%1-%2.json").arg(stamp).arg(n));
        const int failure = SaveBytes(path, json, WriteMode::NoReplace);
        if (failure == 0) {
            m_runs.push_back({path, Summarize(run)});
            return path;
        }
        if (failure != EEXIST) {
            *error = WriteErrorText(failure);
            return {};
        }
    }
    *error = WriteErrorText(EEXIST);
    return {};
}

bool CRunHistory::Update(const QString& path, const CRunRecord& run, QString* error) {
    if (!SaveRunFile(path, run, error))
        return false;
    for (Entry& e : m_runs)
        if (e.m_path == path)
            e.m_summary = Summarize(run);
    return true;
}

bool CRunHistory::Remove(const QString& path, QString* error) {
    QFile file(path);
    if (!file.remove()) {
        *error = Tr(kRunFileRemoveFailed);
        return false;
    }
    m_runs.erase(std::remove_if(m_runs.begin(), m_runs.end(),
                                [&](const Entry& e) { return e.m_path == path; }),
                 m_runs.end());
    return true;
}

// Whatever lies under the settings file's name is looked at before it is read, so a pipe or a
// device there gives the default at once instead of a program that waits for ever.
double CRunHistory::ToleranceSec() const {
    double seconds = kDefaultTolerance;
    ReadSettingsSafely(QDir(m_folder).filePath(kSettingsFile), kMaxSettingsBytes,
                       [&](QSettings& settings) {
                           bool ok = false;
                           const double stored = settings.value(kToleranceKey).toDouble(&ok);
                           if (ok && stored > 0.0 && stored <= kMaxTolerance)
                               seconds = stored;
                       });
    return seconds;
}

bool CRunHistory::SetToleranceSec(double seconds, QString* error) {
    if (!QDir().mkpath(m_folder)) {
        *error = Tr(kRunFolderFailed).arg(m_folder);
        return false;
    }
    return SaveSettingsSafely(
        QDir(m_folder).filePath(kSettingsFile), kMaxSettingsBytes,
        [&](QSettings& settings) { settings.setValue(kToleranceKey, seconds); }, error);
}

int CRunHistory::PeriodMinutes() const {
    int minutes = kDefaultPeriodMinutes;
    ReadSettingsSafely(
        QDir(m_folder).filePath(kSettingsFile), kMaxSettingsBytes, [&](QSettings& settings) {
            bool ok = false;
            const int stored = settings.value(kPeriodKey).toInt(&ok);
            if (ok && stored >= kShortestPeriodMinutes && stored <= kLongestPeriodMinutes)
                minutes = stored;
        });
    return minutes;
}

bool CRunHistory::SetPeriodMinutes(int minutes, QString* error) {
    if (!QDir().mkpath(m_folder)) {
        *error = Tr(kRunFolderFailed).arg(m_folder);
        return false;
    }
    return SaveSettingsSafely(
        QDir(m_folder).filePath(kSettingsFile), kMaxSettingsBytes,
        [&](QSettings& settings) { settings.setValue(kPeriodKey, minutes); }, error);
}
