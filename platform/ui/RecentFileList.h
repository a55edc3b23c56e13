// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of recently opened files, newest first, of a fixed length, kept in the settings as
// "Recent File List/File1" ... "FileN". Names are kept as the file system spells them, so that a
// name its encoding cannot decode still comes back unchanged.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <functional>

class QSettings;

class CRecentFileList {
public:
    explicit CRecentFileList(int size) : m_size(size) {}

    // Puts `path` (the file system's bytes, absolute) first; an entry already listed moves up,
    // the oldest falls off. Tells the change handler when the list changed.
    void Add(const QByteArray& path);
    // The names as the file system spells them, and decoded for display.
    const QByteArrayList& NativeFiles() const { return m_files; }
    QStringList Files() const;
    int GetSize() const { return m_size; }
    void SetOnChanged(std::function<void()> onChanged) { m_onChanged = std::move(onChanged); }

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

private:
    int m_size;
    QByteArrayList m_files;
    std::function<void()> m_onChanged;
};
