// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listing of a folder of run files: each run file's name with its size and time of last
// change, the two things the index beside the files is checked against. One pass over the folder
// with one look at each file, relative to the open folder, as a long history has thousands.

#include <QByteArray>
#include <QString>
#include <vector>

struct CRunFileStamp {
    QByteArray m_name; // as the folder holds it
    qint64 m_size = 0;
    qint64 m_modifiedMs = 0; // since the epoch
};

// The entries of folder named run-*.json (in any case) that are not folders, by name; a link is
// followed, and one that leads nowhere is left out. On the way, the temporary files of runs being
// added that have lived a minute are removed: no write still going on takes that long, so they
// were left by a program killed half way. A folder that cannot be read lists nothing.
std::vector<CRunFileStamp> ListRunFolder(const QString& folder);
