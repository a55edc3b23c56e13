// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart saved as a file: PNG as the window shows it, SVG or PDF drawn as for paper (an A4 page
// in the chart's orientation). The file is written whole or not at all.

#include <QImage>
#include <QString>
#include <functional>

class QPainter;
class QRect;

enum class CExportFormat { Png, Svg, Pdf };

// The format a file name asks for by its suffix, in any case; PNG for any other.
CExportFormat ExportFormatOf(const QString& path);
// The name with ".png" added when its suffix names none of the formats.
QString WithExportSuffix(const QString& path);

// Draws the paper chart into a page rectangle of the painter's device.
using CPaperPaint = std::function<void(QPainter&, const QRect&)>;

// Writes path in the format its suffix names: screen for PNG, paper on an A4 page for SVG and
// PDF. False when the file cannot be written; an earlier file of that name is then unchanged.
bool ExportChart(const QString& path, const QImage& screen, const CPaperPaint& paper,
                 bool landscape);
