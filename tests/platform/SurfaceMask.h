// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of small surfaces for pixel-exact tests: a region becomes one string per row, one
// character per pixel, so an expected mask can be written in the test as it looks.

#include "platform/gdi/CDC.h"

#include <QImage>
#include <map>
#include <string>
#include <vector>

using Mask = std::vector<std::string>;

// '.' black, 'W' white, 'g' grey 175; every other colour '?' unless the legend names it.
inline Mask MaskOf(const QImage& image, const QRect& region,
                   const std::map<COLORREF, char>& legend = {}) {
    std::map<COLORREF, char> names = {
        {RGB(0, 0, 0), '.'}, {RGB(255, 255, 255), 'W'}, {RGB(175, 175, 175), 'g'}};
    for (const auto& [color, name] : legend)
        names[color] = name;
    Mask rows;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        std::string row;
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const auto it = names.find(RGB(qRed(p), qGreen(p), qBlue(p)));
            row += it == names.end() ? '?' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

// A memory context drawing into its own black bitmap of the given logical size, at a device
// scale (device pixels per logical pixel).
struct MemoryDC {
    CBitmap bitmap;
    CDC dc;
    MemoryDC(int width, int height, double scale = 1.0) {
        dc.CreateCompatibleDC(nullptr);
        dc.SetDeviceScale(scale);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
    }
    const QImage& Image() const { return bitmap.Image(); }
    Mask Whole(const std::map<COLORREF, char>& legend = {}) const {
        return MaskOf(Image(), Image().rect(), legend);
    }
};

// A surface of varied colours, so that exclusive-or tests see more than black.
inline void FillPattern(QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           0xff000000u | ((x * 37u + y * 101u) * 2654435761u >> 8 & 0xffffffu));
}

// `mask` with every pixel made a k x k square.
inline Mask Enlarged(const Mask& mask, int k) {
    Mask rows;
    for (const std::string& row : mask) {
        std::string wide;
        for (char c : row)
            wide.append(static_cast<size_t>(k), c);
        for (int i = 0; i < k; ++i)
            rows.push_back(wide);
    }
    return rows;
}
