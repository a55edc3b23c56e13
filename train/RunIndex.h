// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The index beside the run files: for each run file by name, its size and time of last change
// when it was read, and the summary read from it. It only saves reading the files again: an entry
// counts only while its file still has that name, size and time, and a missing, unreadable or
// foreign index is simply rebuilt from the files.

#include "train/RunSummary.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct CRunIndexEntry {
    QByteArray m_name; // the run file's name in its folder
    qint64 m_size = 0;
    qint64 m_modifiedMs = 0; // since the epoch
    CRunSummary m_summary;
};

// Entries in the order of their names, so that one is found by halving.
using CRunIndex = std::vector<CRunIndexEntry>;

// The index file's name inside the runs folder.
inline constexpr char kRunIndexName[] = "index.tsv";

// The entries of the index file at path, by name; none when it is missing or not an index. A
// line that does not read is left out.
CRunIndex ReadRunIndex(const QString& path);
// The entry of index named name, or null.
const CRunIndexEntry* FindInRunIndex(const CRunIndex& index, const QByteArray& name);
// Writes the index file at path safely (see SaveFileSafely); false with the reason in *error.
bool WriteRunIndex(const QString& path, const CRunIndex& index, QString* error);
