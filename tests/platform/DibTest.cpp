// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap reader: header fields, colour count, pixel order, and refusal of every kind of bad
// data without reading outside it.
#include "platform/gdi/Dib.h"
#include "platform/gdi/GdiObjects.h"
#include "support/PackedDib.h"

#include "platform/ui/CrispPicture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// 3 x 2, 4 bits per pixel, the full table of 16: rows 3 bytes wide, padded to 4.
QByteArray SmallFourBit() {
    return MakePackedDib(4, 0, Classic16(), {{1, 2, 3}, {9, 10, 15}});
}

QImage Decode(const QByteArray& dib) {
    DibInfo info;
    std::string error;
    EXPECT_TRUE(ParsePackedDib(dib, &info, &error)) << error;
    return DibToImage(dib, info, info.colors);
}

TEST(Dib, ReadsHeaderTableAndBottomUpRows) {
    const QByteArray dib = SmallFourBit();
    DibInfo info;
    std::string error;
    ASSERT_TRUE(ParsePackedDib(dib, &info, &error)) << error;
    EXPECT_EQ(info.headerSize, 40u);
    EXPECT_EQ(info.width, 3);
    EXPECT_EQ(info.height, 2);
    EXPECT_EQ(info.bitCount, 4);
    EXPECT_EQ(info.colorCount, 16);
    EXPECT_EQ(info.bitsOffset, 40u + 16 * 4);
    EXPECT_EQ(info.colors[11].rgbRed, 255);
    EXPECT_EQ(info.colors[11].rgbBlue, 0);

    const QImage image = DibToImage(dib, info, info.colors);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The first row in the data is the bottom row of the picture.
    EXPECT_EQ(image.pixel(0, 0), qRgb(128, 0, 0));
    EXPECT_EQ(image.pixel(2, 0), qRgb(128, 128, 0));
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(2, 1), qRgb(255, 255, 255));
}

TEST(Dib, ColourCountFollowsColoursUsedThenBitDepth) {
    struct Case {
        int bits;
        std::uint32_t colorsUsed;
        int expected;
    };
    for (const Case& c : {Case{1, 0, 2}, Case{4, 0, 16}, Case{8, 0, 256}, Case{8, 20, 20},
                          Case{4, 20, 20}, Case{24, 0, 0}, Case{24, 20, 20}, Case{32, 0, 0}}) {
        const QByteArray dib = MakePackedDib(c.bits, c.colorsUsed,
                                             std::vector<QRgb>(c.expected, qRgb(1, 2, 3)), {{0}});
        DibInfo info;
        std::string error;
        ASSERT_TRUE(ParsePackedDib(dib, &info, &error)) << c.bits << " bits: " << error;
        EXPECT_EQ(info.colorCount, c.expected) << c.bits << " bits, colours used " << c.colorsUsed;
        EXPECT_EQ(info.colors.size(), static_cast<std::size_t>(c.expected));
        EXPECT_EQ(info.bitsOffset, 40u + 4u * c.expected);
    }
}

TEST(Dib, DecodesEveryDepth) {
    // 1 bit, 9 pixels wide: two bytes of bits padded to four.
    const QImage mono = Decode(
        MakePackedDib(1, 0, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, {{1, 0, 0, 0, 0, 0, 0, 0, 1}}));
    EXPECT_EQ(mono.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(mono.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(mono.pixel(8, 0), qRgb(255, 255, 255));

    std::vector<QRgb> grey(256);
    for (int i = 0; i < 256; ++i)
        grey[i] = qRgb(i, i, 255 - i);
    const QImage eight = Decode(MakePackedDib(8, 0, grey, {{7, 200}, {0, 255}}));
    EXPECT_EQ(eight.pixel(1, 0), qRgb(200, 200, 55));
    EXPECT_EQ(eight.pixel(1, 1), qRgb(255, 255, 0));

    // 24 and 32 bits are stored blue, green, red.
    for (int bits : {24, 32}) {
        const QImage direct = Decode(
            MakePackedDib(bits, 0, {}, {{qRgb(10, 20, 30), qRgb(40, 50, 60)}, {qRgb(1, 2, 3), 0}}));
        EXPECT_EQ(direct.pixel(0, 0), qRgb(10, 20, 30)) << bits;
        EXPECT_EQ(direct.pixel(1, 0), qRgb(40, 50, 60)) << bits;
        EXPECT_EQ(direct.pixel(0, 1), qRgb(1, 2, 3)) << bits;
    }
}

TEST(Dib, IndexBeyondTheColourTableIsBlack) {
    // Two colours for 4 bits per pixel: index 5 has no entry.
    const QImage image = Decode(MakePackedDib(4, 2, {qRgb(9, 9, 9), qRgb(200, 100, 50)}, {{1, 5}}));
    EXPECT_EQ(image.pixel(0, 0), qRgb(200, 100, 50));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
}

// A change to the valid 4-bit bitmap: a header field overwritten, or the data cut short.
struct Patch {
    int at;
    std::uint32_t value;
    int bytes; // 2 or 4
};

struct CBadDib {
    const char* name;
    std::vector<Patch> patches;
    int keep;           // bytes kept from the start; -1: all
    const char* reason; // part of the error
};

std::ostream& operator<<(std::ostream& out, const CBadDib& c) {
    return out << c.name;
}

// The valid bitmap is 40 + 16 * 4 + 2 * 4 = 112 bytes.
constexpr std::uint32_t kValidSize = 112;

const CBadDib kBadDibs[] = {
    {"TruncatedHeader", {}, 39, "shorter"},
    {"HeaderSizeBelow40", {{0, 39, 4}}, -1, "smaller than 40"},
    {"HeaderSizeBeyondTheData", {{0, kValidSize + 1, 4}}, -1, "header runs past"},
    {"HeaderSizeAtTheTopOfTheRange", {{0, 0xFFFFFFFFu, 4}}, -1, "header runs past"},
    // A larger header moves the colour table and the rows along.
    {"LargerHeaderLeavesTheTableNoRoom", {{0, kValidSize - 63, 4}}, -1, "colour table"},
    {"LargerHeaderLeavesTheRowsNoRoom", {{0, 44, 4}}, -1, "pixel rows"},
    {"ColourTablePastTheData", {{32, 250, 4}}, -1, "colour table"},
    {"EightBitsWithoutRoomFor256Colours", {{14, 8, 2}}, -1, "colour table"},
    {"MoreThan256Colours", {{32, 257, 4}}, -1, "256 colours"},
    {"ColoursUsedAtTheTopOfTheRange", {{32, 0xFFFFFFFFu, 4}}, -1, "256 colours"},
    {"ZeroWidth", {{4, 0, 4}}, -1, "width or height"},
    {"NegativeWidth", {{4, static_cast<std::uint32_t>(-3), 4}}, -1, "width or height"},
    {"MostNegativeWidth", {{4, 0x80000000u, 4}}, -1, "width or height"},
    {"HugeWidth", {{4, 16385, 4}}, -1, "width or height"},
    {"ZeroHeight", {{8, 0, 4}}, -1, "width or height"},
    {"NegativeHeight", {{8, static_cast<std::uint32_t>(-2), 4}}, -1, "width or height"},
    {"HugeHeight", {{8, 0x7FFFFFFFu, 4}}, -1, "width or height"},
    {"TooManyPixels", {{4, 16384, 4}, {8, 16384, 4}}, -1, "width or height"},
    {"ZeroBitsPerPixel", {{14, 0, 2}}, -1, "bits per pixel"},
    {"TwoBitsPerPixel", {{14, 2, 2}}, -1, "bits per pixel"},
    {"SixteenBitsPerPixel", {{14, 16, 2}}, -1, "bits per pixel"},
    {"BitsPerPixelAtTheTopOfTheRange", {{14, 0xFFFF, 2}}, -1, "bits per pixel"},
    {"RunLength8Compression", {{16, 1, 4}}, -1, "compressed"},
    {"RunLength4Compression", {{16, 2, 4}}, -1, "compressed"},
    {"BitFieldCompression", {{16, 3, 4}}, -1, "compressed"},
    {"CompressionAtTheTopOfTheRange", {{16, 0xFFFFFFFFu, 4}}, -1, "compressed"},
    {"LastByteOfTheRowsMissing", {}, static_cast<int>(kValidSize) - 1, "pixel rows"},
    {"OneRowMoreThanStored", {{8, 3, 4}}, -1, "pixel rows"},
    {"WiderThanStored", {{4, 9, 4}}, -1, "pixel rows"},
    // 16384 pixels of 32 bits: a row of 64 KiB, far more than stored.
    {"WidestRowOf32Bits", {{4, 16384, 4}, {8, 1, 4}, {14, 32, 2}}, -1, "pixel rows"},
};

class BadDib : public testing::TestWithParam<CBadDib> {};

TEST_P(BadDib, IsRefusedWithAReasonAndInfoUntouched) {
    const CBadDib& c = GetParam();
    const QByteArray valid = SmallFourBit();
    ASSERT_EQ(static_cast<std::uint32_t>(valid.size()), kValidSize);
    QByteArray dib = c.keep < 0 ? valid : valid.left(c.keep);
    for (const Patch& p : c.patches) {
        if (p.bytes == 2)
            PutU16(dib, p.at, static_cast<std::uint16_t>(p.value));
        else
            PutU32(dib, p.at, p.value);
    }
    DibInfo info;
    std::string error;
    EXPECT_FALSE(ParsePackedDib(dib, &info, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(info.width, 0) << "info changed on failure";
    EXPECT_TRUE(info.colors.empty()) << "info changed on failure";
}

INSTANTIATE_TEST_SUITE_P(Rows, BadDib, testing::ValuesIn(kBadDibs),
                         [](const testing::TestParamInfo<CBadDib>& info) {
                             return std::string(info.param.name);
                         });

TEST(Dib, AcceptsTheLimits) {
    struct Case {
        const char* what;
        int width;
        int height;
        int bits;
        std::uint32_t headerSize;
    };
    // 16384 a side and 2^24 pixels in all are allowed; a header larger than 40 bytes (as the
    // later header versions have) is skipped.
    for (const Case& c :
         {Case{"widest", 16384, 1, 1, 40}, Case{"tallest", 1, 16384, 1, 40},
          Case{"most pixels", 4096, 4096, 1, 40}, Case{"header of 124 bytes", 3, 2, 4, 124}}) {
        const int colours = c.bits <= 8 ? 1 << c.bits : 0;
        const int stride = (c.width * c.bits + 31) / 32 * 4;
        QByteArray dib(static_cast<int>(c.headerSize) + 4 * colours + stride * c.height, '\0');
        PutU32(dib, 0, c.headerSize);
        PutU32(dib, 4, static_cast<std::uint32_t>(c.width));
        PutU32(dib, 8, static_cast<std::uint32_t>(c.height));
        PutU16(dib, 14, static_cast<std::uint16_t>(c.bits));
        // The last colour white, the first pixel using it.
        PutU32(dib, static_cast<int>(c.headerSize) + 4 * (colours - 1), 0xFFFFFF);
        const int rows = static_cast<int>(c.headerSize) + 4 * colours;
        dib[rows + (c.height - 1) * stride] = static_cast<char>(0xFF);
        DibInfo info;
        std::string error;
        ASSERT_TRUE(ParsePackedDib(dib, &info, &error)) << c.what << ": " << error;
        EXPECT_EQ(info.bitsOffset, static_cast<std::size_t>(rows)) << c.what;
        const QImage image = DibToImage(dib, info, info.colors);
        ASSERT_EQ(image.size(), QSize(c.width, c.height)) << c.what;
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << c.what;
    }
}

TEST(Dib, RefusesEveryTruncation) {
    for (const QByteArray& valid :
         {SmallFourBit(), MakePackedDib(24, 0, {}, {{1, 2, 3}, {4, 5, 6}})}) {
        for (int n = 0; n < valid.size(); ++n) {
            DibInfo info;
            EXPECT_FALSE(ParsePackedDib(valid.left(n), &info, nullptr)) << n << " bytes";
        }
    }
}

TEST(Dib, ImageOfInfoThatDoesNotFitTheDataIsNull) {
    const QByteArray dib = SmallFourBit();
    DibInfo info;
    ASSERT_TRUE(ParsePackedDib(dib, &info, nullptr));
    DibInfo moved = info;
    moved.bitsOffset = dib.size() - 4;
    EXPECT_TRUE(DibToImage(dib, moved, info.colors).isNull());
    DibInfo taller = info;
    taller.height = 100;
    EXPECT_TRUE(DibToImage(dib, taller, info.colors).isNull());
    EXPECT_TRUE(DibToImage(QByteArray(), info, info.colors).isNull());
}

TEST(Dib, ProgramBitmapsLoadFromResources) {
    struct Case {
        unsigned id;
        int width;
        int height;
        int bits;
        int colors;
    };
    for (const Case& c :
         {Case{128, 289, 17, 4, 16}, Case{143, 190, 177, 24, 0}, Case{144, 12, 12, 4, 16}}) {
        const QByteArray dib = LoadBitmapResource(c.id);
        DibInfo info;
        std::string error;
        ASSERT_TRUE(ParsePackedDib(dib, &info, &error)) << c.id << ": " << error;
        EXPECT_EQ(info.width, c.width) << c.id;
        EXPECT_EQ(info.height, c.height) << c.id;
        EXPECT_EQ(info.bitCount, c.bits) << c.id;
        EXPECT_EQ(info.colorCount, c.colors) << c.id;
    }
    EXPECT_TRUE(LoadBitmapResource(999).isEmpty());
}

TEST(Dib, RadiantMarkerIsYellowOnPureBlack) {
    CBitmap marker;
    ASSERT_TRUE(marker.LoadBitmap(144));
    const QImage& image = marker.Image();
    ASSERT_EQ(image.size(), QSize(12, 12));
    // Exclusive-or with black leaves the chart as it is, so the surroundings must be exactly 0.
    for (QPoint corner : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 11), QPoint(11, 11)})
        EXPECT_EQ(image.pixel(corner), qRgb(0, 0, 0));
    int yellow = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            yellow += image.pixel(x, y) == qRgb(255, 255, 0);
    EXPECT_GT(yellow, 12);
    const QRgb core = image.pixel(6, 6);
    EXPECT_TRUE(qRed(core) == qGreen(core) && qGreen(core) == qBlue(core) && qRed(core) > 0);
}

TEST(Dib, CBitmapLoadsTheToolbarStripAndRefusesMissingIds) {
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(128));
    EXPECT_EQ(strip.Image().size(), QSize(289, 17));
    // The button face around each picture is the light grey the toolbar replaces.
    EXPECT_EQ(strip.Image().pixel(0, 0), qRgb(192, 192, 192));
    EXPECT_EQ(strip.Image().pixel(288, 16), qRgb(192, 192, 192));

    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(999));
    EXPECT_FALSE(missing.IsValid());
}

} // namespace

// Palette pictures on a screen of 2 device pixels per logical pixel: each pixel an equal 2 x 2
// square, the logical size kept; at 1.25 (nearest whole number 1) the picture as it is.
TEST(CrispPictureTest, EnlargesByTheNearestWholeNumber) {
    QImage picture(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.setPixel(x, y, qRgb(40 * x, 100 * y, 7));
    const QImage twice = CrispPicture(picture, 2.0);
    ASSERT_EQ(twice.size(), QSize(6, 4));
    EXPECT_EQ(twice.devicePixelRatio(), 2.0);
    EXPECT_EQ(twice.deviceIndependentSize(), QSizeF(3, 2));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(twice.pixel(x, y), picture.pixel(x / 2, y / 2)) << x << "," << y;
    EXPECT_EQ(CrispPicture(picture, 1.25), picture);
    EXPECT_EQ(CrispPicture(picture, 2.6).size(), QSize(9, 6));
}
