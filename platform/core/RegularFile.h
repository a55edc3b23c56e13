// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file that the user may have replaced by anything: only a regular file is opened, so
// that a named pipe, a device or a directory in its place is answered at once instead of
// blocking the program or feeding it without end.

#include <cstddef>
#include <string>

enum class FileCheck {
    Regular,      // a regular file (a link to one counts), opened
    Missing,      // nothing under that name
    DanglingLink, // a symbolic link whose target does not exist
    Directory,
    Pipe,       // a named pipe
    Device,     // a character or block device
    NotRegular, // a socket or anything else that is not a plain file
    Unreadable, // a regular file that could not be opened, or a name that cannot be looked up
    TooLarge,   // a regular file longer than the limit it was opened with
};

// A file opened for reading, closed with the object.
class CRegularFile {
public:
    CRegularFile() = default;
    ~CRegularFile();
    CRegularFile(CRegularFile&& other) noexcept;
    CRegularFile& operator=(CRegularFile&& other) noexcept;
    CRegularFile(const CRegularFile&) = delete;
    CRegularFile& operator=(const CRegularFile&) = delete;

    // Opens path (the file system's bytes) for reading when it is a regular file of at most
    // maxBytes; check() says what was found. Nothing that blocks is ever opened: the kind is
    // looked at first, and the open itself does not wait, in case the name was swapped meanwhile.
    static CRegularFile Open(const std::string& path, std::size_t maxBytes);

    FileCheck Check() const { return m_check; }
    bool IsOpen() const { return m_fd >= 0; }
    // Reads up to size bytes; 0 at the end of the file, -1 on a read error.
    long Read(char* buffer, std::size_t size);

private:
    int m_fd = -1;
    FileCheck m_check = FileCheck::Missing;
};

// What lies under path, without opening it: Regular, Missing, DanglingLink, Directory, Pipe,
// Device, NotRegular, or Unreadable when the name cannot even be looked up (never TooLarge).
FileCheck CheckFileKind(const std::string& path);
