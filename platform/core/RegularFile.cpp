// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

FileCheck KindOf(const struct stat& st) {
    if (S_ISREG(st.st_mode))
        return FileCheck::Regular;
    if (S_ISDIR(st.st_mode))
        return FileCheck::Directory;
    if (S_ISFIFO(st.st_mode))
        return FileCheck::Pipe;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return FileCheck::Device;
    return FileCheck::NotRegular;
}

} // namespace

FileCheck CheckFileKind(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return KindOf(st);
    const int error = errno;
    // The name may still be taken by a link that leads nowhere (or round in a loop): that is a
    // fault, not an absence.
    if ((error == ENOENT || error == ENOTDIR || error == ELOOP) &&
        ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        return FileCheck::DanglingLink;
    if (error == ENOENT || error == ENOTDIR)
        return FileCheck::Missing;
    // A folder on the way that may not be entered, a name too long, ...
    return FileCheck::Unreadable;
}

CRegularFile CRegularFile::Open(const std::string& path, std::size_t maxBytes) {
    CRegularFile file;
    file.m_check = CheckFileKind(path);
    if (file.m_check != FileCheck::Regular)
        return file;
    // Non-blocking and without taking a terminal, should the name have been replaced by a pipe
    // or a device since it was looked at; the kind is checked again on what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.m_check = errno == ENOENT ? FileCheck::Missing : FileCheck::Unreadable;
        return file;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        file.m_check = FileCheck::Unreadable;
        return file;
    }
    file.m_check = KindOf(st);
    if (file.m_check == FileCheck::Regular &&
        static_cast<unsigned long long>(st.st_size) > maxBytes)
        file.m_check = FileCheck::TooLarge;
    if (file.m_check != FileCheck::Regular) {
        ::close(fd);
        return file;
    }
    file.m_fd = fd;
    return file;
}

CRegularFile::~CRegularFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

CRegularFile::CRegularFile(CRegularFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_check(other.m_check) {}

CRegularFile& CRegularFile::operator=(CRegularFile&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_check = other.m_check;
    }
    return *this;
}

long CRegularFile::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, size);
        if (n >= 0 || errno != EINTR)
            return static_cast<long>(n);
    }
}
