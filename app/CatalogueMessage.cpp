#include "app/CatalogueMessage.h"

#include "platform/core/Big5.h"
#include "platform/ui/ResourceStrings.h"
#include "res/StringTable.h"

#include <QCoreApplication>
#include <QFile>

namespace {
unsigned FaultText(CCatalogueError::Kind kind) {
    using Kind = CCatalogueError::Kind;
    switch (kind) {
    case Kind::Missing:
        return IDS_CATALOGUE_MISSING;
    case Kind::Unreadable:
        return IDS_CATALOGUE_UNREADABLE;
    case Kind::BadNumber:
        return IDS_CATALOGUE_NOT_A_NUMBER;
    case Kind::TooManyStars:
        return IDS_CATALOGUE_TOO_MANY_STARS;
    case Kind::BadConstellation:
        return IDS_CATALOGUE_BAD_CONSTELLATION;
    case Kind::WordTooLong:
        return IDS_CATALOGUE_WORD_TOO_LONG;
    case Kind::TooFewLabels:
        return IDS_CATALOGUE_TOO_FEW_LABELS;
    case Kind::TooLarge:
        return IDS_CATALOGUE_TOO_LARGE;
    case Kind::NotText:
        return IDS_CATALOGUE_NOT_TEXT;
    }
    return IDS_CATALOGUE_UNREADABLE;
}
} // namespace

QString CatalogueMessage(const CCatalogueError& error) {
    QString fault = LoadResString(FaultText(error.kind));
    // For a missing file the detail lists the places looked in, one per line: paths, named in
    // the file system's encoding like the file itself. Any other detail is text from the file,
    // so it is Big5 like every catalogue text.
    if (!error.detail.empty()) {
        const QString detail = error.kind == CCatalogueError::Kind::Missing
                                   ? QFile::decodeName(error.detail.c_str())
                                   : QString::fromStdString(Big5ToUtf8(error.detail));
        fault = LoadResString(IDS_CATALOGUE_DETAIL)
                    .arg(fault,
                         QString(detail).replace(QLatin1Char('\n'), QCoreApplication::translate(
                                                                        "CatalogueMessage", "、")));
    }
    const QString file = QFile::decodeName(error.file.c_str());
    if (error.record > 0)
        return LoadResString(IDS_CATALOGUE_RECORD).arg(file, QString::number(error.record), fault);
    return LoadResString(IDS_CATALOGUE_FILE).arg(file, fault);
}
