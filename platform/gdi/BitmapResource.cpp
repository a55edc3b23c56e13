// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a CBitmap from the program's bitmap resources.
#include "platform/gdi/Dib.h"
#include "platform/gdi/GdiObjects.h"

bool CBitmap::LoadBitmap(unsigned id) {
    const QByteArray dib = LoadBitmapResource(id);
    DibInfo info;
    if (!ParsePackedDib(dib, &info, nullptr))
        return false;
    QImage image = DibToImage(dib, info, info.colors);
    if (image.isNull())
        return false;
    Attach(std::move(image));
    return true;
}
