// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reader of packed device-independent bitmaps (information header, colour table, pixel rows), as
// stored in the .bmp resources. Every size, count and offset is checked against the data before
// it is used: bad data is refused with a reason, never read out of bounds.

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct RGBQUAD {
    std::uint8_t rgbBlue = 0;
    std::uint8_t rgbGreen = 0;
    std::uint8_t rgbRed = 0;
    std::uint8_t rgbReserved = 0;
};

struct DibInfo {
    std::uint32_t headerSize = 0; // offset 0
    std::int32_t width = 0;       // offset 4
    std::int32_t height = 0;      // offset 8; rows are stored bottom-up
    std::uint16_t bitCount = 0;   // offset 14
    std::uint32_t colorsUsed = 0; // offset 32
    int colorCount = 0;           // entries of the colour table
    std::vector<RGBQUAD> colors;  // the colour table as stored
    std::size_t bitsOffset = 0;   // where the pixel rows start
};

// Parses the packed bitmap in data. Returns false and sets *error (English, for logs and tests;
// error may be null) when anything does not fit the data or is not supported: only uncompressed
// bottom-up bitmaps of 1, 4, 8, 24 or 32 bits per pixel, at most 16384 pixels a side.
bool ParsePackedDib(const QByteArray& data, DibInfo* info, std::string* error);

// The pixels of a parsed bitmap as a Format_RGB32 image, with `colors` as its colour table (a copy
// of info.colors, possibly changed by the caller); a pixel whose index lies beyond `colors` is
// black. A null image when info does not fit data.
QImage DibToImage(const QByteArray& data, const DibInfo& info, const std::vector<RGBQUAD>& colors);

// The packed bitmap of bitmap resource `id`: the file ":/bitmaps/<id>.bmp" without its 14-byte
// file header. Empty when the program has no such resource or its file header is not one of a
// bitmap file of that length.
QByteArray LoadBitmapResource(unsigned id);
