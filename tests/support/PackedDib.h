// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds packed device-independent bitmaps for tests, and patches their header fields.

#include <QByteArray>
#include <QColor>
#include <cstdint>
#include <vector>

inline void PutU16(QByteArray& data, int at, std::uint16_t v) {
    data[at] = static_cast<char>(v & 0xff);
    data[at + 1] = static_cast<char>(v >> 8);
}

inline void PutU32(QByteArray& data, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        data[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// A bitmap with a 40-byte header, the given colour table and the pixels of `rows` (top row
// first): palette indices for 1, 4 and 8 bits per pixel, QRgb values for 24 and 32. The rows are
// stored bottom-up, each padded to 4 bytes.
inline QByteArray MakePackedDib(int bits, std::uint32_t colorsUsed, const std::vector<QRgb>& table,
                                const std::vector<std::vector<unsigned>>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    const int stride = (width * bits + 31) / 32 * 4;
    QByteArray data(40, '\0');
    PutU32(data, 0, 40);
    PutU32(data, 4, static_cast<std::uint32_t>(width));
    PutU32(data, 8, static_cast<std::uint32_t>(height));
    PutU16(data, 12, 1);
    PutU16(data, 14, static_cast<std::uint16_t>(bits));
    PutU32(data, 20, static_cast<std::uint32_t>(stride * height));
    PutU32(data, 32, colorsUsed);
    for (QRgb c : table) {
        const char entry[4] = {static_cast<char>(qBlue(c)), static_cast<char>(qGreen(c)),
                               static_cast<char>(qRed(c)), 0};
        data.append(entry, 4);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const unsigned v = rows[y][x];
            if (bits <= 8) {
                const int bit = x * bits;
                const int shift = 8 - bits - bit % 8;
                line[bit / 8] = static_cast<char>(line[bit / 8] | (v << shift));
            } else {
                const int at = x * bits / 8;
                line[at] = static_cast<char>(qBlue(v));
                line[at + 1] = static_cast<char>(qGreen(v));
                line[at + 2] = static_cast<char>(qRed(v));
            }
        }
        data.append(line);
    }
    return data;
}

// The classic 16 colours, in their usual order.
inline std::vector<QRgb> Classic16() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}
