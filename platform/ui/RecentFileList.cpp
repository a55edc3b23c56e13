#include "platform/ui/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace {
constexpr char kSection[] = "Recent File List";

QString EntryKey(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}
} // namespace

void CRecentFileList::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_size)
        m_files.removeLast();
}

void CRecentFileList::ReadList(QSettings& settings) {
    m_files.clear();
    settings.beginGroup(kSection);
    for (int i = 0; i < m_size; ++i) {
        const QString file = settings.value(EntryKey(i)).toString();
        if (!file.isEmpty())
            m_files.append(file);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const {
    settings.beginGroup(kSection);
    settings.remove(QString());
    for (int i = 0; i < m_files.size(); ++i)
        settings.setValue(EntryKey(i), m_files[i]);
    settings.endGroup();
}
