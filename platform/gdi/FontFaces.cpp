#include "platform/gdi/FontFaces.h"

#include <QFontDatabase>
#include <QStringList>

namespace fontfaces {
namespace {

constexpr int kDefaultPixelSize = 12;

bool IsInstalled(const QStringList& families, const QString& face) {
    return !face.isEmpty() && families.contains(face, Qt::CaseInsensitive);
}

// The chart's own face first, then the Ming face of the AR PL fonts, then any face that covers
// Traditional Chinese.
QString StandInFace() {
    static const QString face = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* candidate : {"新細明體", "AR PL UMing TW"}) {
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
    if (IsInstalled(QFontDatabase::families(), wanted))
        return wanted;
    return StandInFace();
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
