#pragma once
// The list of recently opened files, newest first, of a fixed length, kept in the settings as
// "Recent File List/File1" ... "FileN".

#include <QString>
#include <QStringList>

class QSettings;

class CRecentFileList {
public:
    explicit CRecentFileList(int size) : m_size(size) {}

    // Puts `path` (made absolute) first; an entry already listed moves up, the oldest falls off.
    void Add(const QString& path);
    const QStringList& Files() const { return m_files; }
    int GetSize() const { return m_size; }

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

private:
    int m_size;
    QStringList m_files;
};
