// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/CrispPicture.h"

#include <algorithm>
#include <cmath>

QImage CrispPicture(const QImage& image, qreal ratio) {
    const int factor = std::max(1, static_cast<int>(std::lround(ratio)));
    if (image.isNull() || factor == 1)
        return image;
    QImage crisp =
        image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    crisp.setDevicePixelRatio(factor);
    return crisp;
}
