// SPDX-License-Identifier: GPL-3.0-or-later
#include "train/RunFolder.h"

#include "platform/core/ParallelFor.h"
#include "platform/core/SafeWrite.h"

#include <QFile>
#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kPattern[] = "run-*.json";
// Temporary files of runs being added (see kTemporaryInfix).
constexpr char kTemporaryPattern[] = ".run-*.json";
constexpr int kStaleTemporarySec = 60;
// Fewer files than this are looked at on one thread.
constexpr std::size_t kFilesPerThread = 1000;

qint64 ModifiedMs(const struct stat& st) {
#if defined(__APPLE__)
    const timespec& t = st.st_mtimespec;
#else
    const timespec& t = st.st_mtim;
#endif
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Closes the folder however the listing ends.
struct CFolderCloser {
    DIR* m_dir;
    ~CFolderCloser() { ::closedir(m_dir); }
};

} // namespace

std::vector<CRunFileStamp> ListRunFolder(const QString& folder) {
    std::vector<CRunFileStamp> files;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return files;
    const CFolderCloser closer{dir};
    const int fd = ::dirfd(dir);
    const std::string temporary = std::string(kTemporaryPattern) + kTemporaryInfix + '*';
    const std::time_t stale = std::time(nullptr) - kStaleTemporarySec;
    while (const dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        struct stat st {};
        if (e->d_type != DT_DIR && ::fnmatch(kPattern, name, FNM_CASEFOLD) == 0)
            files.push_back({QByteArray(name), -1, 0});
        else if (name[0] == '.' && ::fnmatch(temporary.c_str(), name, FNM_CASEFOLD) == 0 &&
                 ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
                 ModifiedMs(st) / 1000 < stale)
            ::unlinkat(fd, name, 0);
    }
    // Looking at thousands of files is spread over a few threads; most of it is waiting on the
    // file system.
    ParallelFor(files.size(), kFilesPerThread, [&](std::size_t i) {
        struct stat st {};
        if (::fstatat(fd, files[i].m_name.constData(), &st, 0) == 0 && !S_ISDIR(st.st_mode)) {
            files[i].m_size = st.st_size;
            files[i].m_modifiedMs = ModifiedMs(st);
        }
    });
    // A link that leads nowhere, a folder behind a link, or a file gone since the listing.
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const CRunFileStamp& f) { return f.m_size < 0; }),
                files.end());
    std::sort(files.begin(), files.end(),
              [](const CRunFileStamp& a, const CRunFileStamp& b) { return a.m_name < b.m_name; });
    return files;
}
