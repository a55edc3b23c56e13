// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Palette pictures (toolbar buttons, splash, About) on scaled screens: enlarged by a whole number
// with each pixel an equal square, and marked with that many device pixels per logical pixel, so
// that they keep their logical size and are shown sharp instead of resampled.

#include <QImage>

// `image` for a screen of `ratio` device pixels per logical pixel: enlarged by the whole number
// nearest the ratio (at least 1).
QImage CrispPicture(const QImage& image, qreal ratio);
