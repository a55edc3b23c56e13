// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/RecentFileList.h"

#include <QFile>
#include <QSettings>

namespace {
constexpr char kSection[] = "Recent File List";

QString EntryKey(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}
} // namespace

void CRecentFileList::Add(const QByteArray& path) {
    const QByteArrayList before = m_files;
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > m_size)
        m_files.removeLast();
    if (m_files != before && m_onChanged)
        m_onChanged();
}

QStringList CRecentFileList::Files() const {
    QStringList names;
    for (const QByteArray& file : m_files)
        names.append(QFile::decodeName(file));
    return names;
}

// An entry is text when it reads as text; a name that the file system's encoding cannot decode
// is stored as bytes instead.
void CRecentFileList::ReadList(QSettings& settings) {
    m_files.clear();
    settings.beginGroup(kSection);
    for (int i = 0; i < m_size; ++i) {
        const QVariant value = settings.value(EntryKey(i));
        const QByteArray file = value.typeId() == QMetaType::QByteArray
                                    ? value.toByteArray()
                                    : QFile::encodeName(value.toString());
        if (!file.isEmpty())
            m_files.append(file);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const {
    settings.beginGroup(kSection);
    settings.remove(QString());
    for (int i = 0; i < m_files.size(); ++i) {
        const QString text = QFile::decodeName(m_files[i]);
        if (QFile::encodeName(text) == m_files[i])
            settings.setValue(EntryKey(i), text);
        else
            settings.setValue(EntryKey(i), m_files[i]);
    }
    settings.endGroup();
}
