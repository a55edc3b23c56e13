// SPDX-License-Identifier: GPL-3.0-or-later
#include "observe/StarGlyph.h"

namespace {

using Shape = CStarGlyph::Shape;
using Pen = CStarGlyph::Pen;
using Brush = CStarGlyph::Brush;

} // namespace

const CStarGlyph kStarGlyphs[kStarClassCount] = {
    {Shape::Ellipse, Pen::White, Brush::White, -2, -2, 2, 2, 0},
    {Shape::Ellipse, Pen::White, Brush::White, -1, -1, 2, 2, 0},
    {Shape::Ellipse, Pen::White, Brush::Grey, -1, -1, 2, 2, 0},
    {Shape::Ellipse, Pen::Black, Brush::White, -2, -2, 2, 2, 0},
    {Shape::Ellipse, Pen::Black, Brush::Grey, -2, -2, 2, 2, 0},
    {Shape::Pixel, Pen::None, Brush::None, 0, 0, 0, 0, RGB(255, 255, 255)},
    {Shape::Pixel, Pen::None, Brush::None, 0, 0, 0, 0, RGB(150, 150, 150)},
};
