// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/Dib.h"

#include <QFile>
#include <array>

namespace {

constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::int32_t kMaxSide = 16384;
// 64 MiB of 32-bit pixels: far beyond any picture of the program, small enough to allocate.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;
constexpr int kMaxColors = 256;

std::uint16_t ReadU16(const QByteArray& data, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t ReadU32(const QByteArray& data, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::int32_t ReadI32(const QByteArray& data, std::size_t at) {
    return static_cast<std::int32_t>(ReadU32(data, at));
}

bool SupportedBitCount(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// Bytes of one pixel row, padded to a multiple of 4.
std::uint64_t RowStride(std::int32_t width, int bits) {
    return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bits) + 31) / 32 * 4;
}

bool SizeSupported(std::int32_t width, std::int32_t height) {
    return width > 0 && width <= kMaxSide && height > 0 && height <= kMaxSide &&
           std::int64_t{width} * height <= kMaxPixels;
}

// Whether the rows of a bitmap of these sizes, starting at bitsOffset, lie within dataSize bytes.
bool RowsFit(std::size_t dataSize, std::size_t bitsOffset, std::int32_t width, std::int32_t height,
             int bits) {
    if (bitsOffset > dataSize)
        return false;
    return RowStride(width, bits) * static_cast<std::uint64_t>(height) <= dataSize - bitsOffset;
}

bool Fail(std::string* error, const char* why) {
    if (error)
        *error = why;
    return false;
}

} // namespace

bool ParsePackedDib(const QByteArray& data, DibInfo* info, std::string* error) {
    const auto size = static_cast<std::size_t>(data.size());
    if (size < kInfoHeaderSize)
        return Fail(error, "shorter than a bitmap information header");
    DibInfo out;
    out.headerSize = ReadU32(data, 0);
    if (out.headerSize < kInfoHeaderSize)
        return Fail(error, "information header smaller than 40 bytes");
    if (out.headerSize > size)
        return Fail(error, "information header runs past the data");
    out.width = ReadI32(data, 4);
    out.height = ReadI32(data, 8);
    if (!SizeSupported(out.width, out.height))
        return Fail(error, "width or height not positive or too large");
    out.bitCount = ReadU16(data, 14);
    if (!SupportedBitCount(out.bitCount))
        return Fail(error, "unsupported bits per pixel");
    if (ReadU32(data, 16) != kBiRgb)
        return Fail(error, "compressed bitmaps are not supported");
    out.colorsUsed = ReadU32(data, 32);
    if (out.colorsUsed > static_cast<std::uint32_t>(kMaxColors))
        return Fail(error, "more than 256 colours");
    if (out.colorsUsed != 0)
        out.colorCount = static_cast<int>(out.colorsUsed);
    else if (out.bitCount <= 8)
        out.colorCount = 1 << out.bitCount;
    const std::uint64_t tableEnd =
        std::uint64_t{out.headerSize} + 4 * static_cast<std::uint64_t>(out.colorCount);
    if (tableEnd > size)
        return Fail(error, "colour table runs past the data");
    out.bitsOffset = static_cast<std::size_t>(tableEnd);
    if (!RowsFit(size, out.bitsOffset, out.width, out.height, out.bitCount))
        return Fail(error, "pixel rows run past the data");
    out.colors.resize(static_cast<std::size_t>(out.colorCount));
    for (std::size_t i = 0; i < out.colors.size(); ++i) {
        const std::size_t at = out.headerSize + 4 * i;
        out.colors[i] = {
            static_cast<std::uint8_t>(data[at]), static_cast<std::uint8_t>(data[at + 1]),
            static_cast<std::uint8_t>(data[at + 2]), static_cast<std::uint8_t>(data[at + 3])};
    }
    *info = std::move(out);
    return true;
}

QImage DibToImage(const QByteArray& data, const DibInfo& info, const std::vector<RGBQUAD>& colors) {
    const int bits = info.bitCount;
    if (!SupportedBitCount(bits) || !SizeSupported(info.width, info.height) ||
        !RowsFit(static_cast<std::size_t>(data.size()), info.bitsOffset, info.width, info.height,
                 bits))
        return QImage();
    QImage image(info.width, info.height, QImage::Format_RGB32);
    if (image.isNull())
        return image;

    // Every index a pixel can hold, with those beyond the colour table black.
    std::array<QRgb, kMaxColors> lookup;
    lookup.fill(qRgb(0, 0, 0));
    for (std::size_t i = 0; i < colors.size() && i < lookup.size(); ++i)
        lookup[i] = qRgb(colors[i].rgbRed, colors[i].rgbGreen, colors[i].rgbBlue);

    const auto stride = static_cast<std::size_t>(RowStride(info.width, bits));
    const auto* base = reinterpret_cast<const unsigned char*>(data.constData()) + info.bitsOffset;
    for (int y = 0; y < info.height; ++y) {
        const unsigned char* src = base + static_cast<std::size_t>(info.height - 1 - y) * stride;
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < info.width; ++x) {
            switch (bits) {
            case 1:
                dst[x] = lookup[(src[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                dst[x] = lookup[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
                break;
            case 8:
                dst[x] = lookup[src[x]];
                break;
            case 24:
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            default:
                dst[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
                break;
            }
        }
    }
    return image;
}

QByteArray LoadBitmapResource(unsigned id) {
    QFile file(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.readAll();
    if (static_cast<std::size_t>(bytes.size()) < kFileHeaderSize || bytes[0] != 'B' ||
        bytes[1] != 'M' || ReadU32(bytes, 2) != static_cast<std::uint32_t>(bytes.size()))
        return QByteArray();
    return bytes.mid(kFileHeaderSize);
}
