// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/FontFaces.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace fontfaces {
namespace {

constexpr int kDefaultPixelSize = 12;

bool IsInstalled(const QStringList& families, const QString& face) {
    return !face.isEmpty() && families.contains(face, Qt::CaseInsensitive);
}

// The program's own Ming face first, then the Ming faces of the AR PL fonts (the dialogs are laid
// out for a Ming face), then any face that covers Traditional Chinese.
QString StandInFace() {
    static const QString face = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* candidate :
             {"新細明體", "AR PL UMing TW", "AR PL UMing HK", "AR PL New Sung"}) {
            const QString name = QString::fromUtf8(candidate);
            if (IsInstalled(families, name))
                return name;
        }
        const QStringList cjk = QFontDatabase::families(QFontDatabase::TraditionalChinese);
        return cjk.isEmpty() ? QString() : cjk.first();
    }();
    return face;
}

} // namespace

QString ChooseFace(const QString& wanted) {
    // Faces are not installed or removed under a running program, so each answer is kept: the
    // chart asks again on every redraw.
    static QHash<QString, QString> chosen;
    if (const auto known = chosen.constFind(wanted); known != chosen.constEnd())
        return *known;
    const QString face = IsInstalled(QFontDatabase::families(), wanted) ? wanted : StandInFace();
    chosen.insert(wanted, face);
    return face;
}

QFont DefaultTextFont() {
    QFont font;
    const QString face = StandInFace();
    if (!face.isEmpty())
        font.setFamily(face);
    font.setPixelSize(kDefaultPixelSize);
    MakeCrisp(font);
    return font;
}

void MakeCrisp(QFont& font) {
    font.setStyleStrategy(QFont::NoAntialias);
}

} // namespace fontfaces
