// SPDX-License-Identifier: GPL-3.0-or-later
// CWzdBitmap: the palette from the colour table, the light-grey replacement, and empty objects
// for missing or bad bitmaps.
#include "app/WzdBitmap.h"
#include "support/PackedDib.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

std::vector<PALETTEENTRY> Entries(const CPalette& palette) {
    std::vector<PALETTEENTRY> out(static_cast<std::size_t>(palette.GetEntryCount()));
    palette.GetPaletteEntries(0, static_cast<unsigned>(out.size()), out.data());
    return out;
}

bool SameColour(const PALETTEENTRY& e, int r, int g, int b) {
    return e.peRed == r && e.peGreen == g && e.peBlue == b && e.peFlags == 0;
}

TEST(WzdBitmap, PaletteHasOneEntryPerColour) {
    struct Case {
        int bits;
        std::uint32_t colorsUsed;
        int entries; // 0: no palette
    };
    for (const Case& c : {Case{4, 0, 16}, Case{8, 0, 256}, Case{8, 20, 20}, Case{4, 20, 20},
                          Case{24, 20, 20}, Case{24, 0, 0}, Case{32, 0, 0}}) {
        std::vector<QRgb> table(static_cast<std::size_t>(c.entries));
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = qRgb(static_cast<int>(i), 255 - static_cast<int>(i), 7);
        CWzdBitmap bmp;
        bmp.LoadFromPackedDib(MakePackedDib(c.bits, c.colorsUsed, table, {{0, 1}, {1, 0}}), 0);
        ASSERT_TRUE(bmp.IsValid()) << c.bits << " bits";
        EXPECT_EQ(bmp.m_width, 2);
        EXPECT_EQ(bmp.m_height, 2);
        if (c.entries == 0) {
            EXPECT_EQ(bmp.m_palette, nullptr) << c.bits << " bits";
            continue;
        }
        ASSERT_NE(bmp.m_palette, nullptr) << c.bits << " bits";
        const std::vector<PALETTEENTRY> entries = Entries(*bmp.m_palette);
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(c.entries)) << c.bits << " bits";
        EXPECT_TRUE(SameColour(entries.back(), c.entries - 1, 256 - c.entries, 7));
    }
}

class LightGrey : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = QApplication::palette();
        QPalette face = m_saved;
        face.setColor(QPalette::Button, QColor(10, 20, 30));
        QApplication::setPalette(face);
    }
    void TearDown() override { QApplication::setPalette(m_saved); }

    // Entry 1 is exactly light grey, entry 2 one step off it; the pixels use 0, 1 and 2.
    static QByteArray Dib() {
        return MakePackedDib(4, 3, {qRgb(0, 0, 0), qRgb(192, 192, 192), qRgb(192, 192, 191)},
                             {{0, 1, 2}});
    }

private:
    QPalette m_saved;
};

TEST_F(LightGrey, ReplacedByButtonFaceInPaletteAndPicture) {
    CWzdBitmap bmp;
    bmp.LoadFromPackedDib(Dib(), 1);
    ASSERT_NE(bmp.m_palette, nullptr);
    const std::vector<PALETTEENTRY> entries = Entries(*bmp.m_palette);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(SameColour(entries[0], 0, 0, 0));
    EXPECT_TRUE(SameColour(entries[1], 10, 20, 30));
    EXPECT_TRUE(SameColour(entries[2], 192, 192, 191));
    EXPECT_EQ(bmp.Image().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(bmp.Image().pixel(1, 0), qRgb(10, 20, 30));
    EXPECT_EQ(bmp.Image().pixel(2, 0), qRgb(192, 192, 191));
}

TEST_F(LightGrey, KeptWithoutTheFlag) {
    CWzdBitmap bmp;
    bmp.LoadFromPackedDib(Dib(), 0);
    ASSERT_NE(bmp.m_palette, nullptr);
    EXPECT_TRUE(SameColour(Entries(*bmp.m_palette)[1], 192, 192, 192));
    EXPECT_EQ(bmp.Image().pixel(1, 0), qRgb(192, 192, 192));
}

TEST(WzdBitmap, ProgramBitmapsLoadWithTheirSizes) {
    struct Case {
        unsigned id;
        int width;
        int height;
        bool palette;
    };
    for (const Case& c :
         {Case{143, 190, 177, false}, Case{144, 12, 12, true}, Case{128, 289, 17, true}}) {
        CWzdBitmap bmp;
        bmp.LoadFromResource(c.id, 0);
        EXPECT_EQ(bmp.m_width, c.width) << c.id;
        EXPECT_EQ(bmp.m_height, c.height) << c.id;
        EXPECT_EQ(bmp.Image().size(), QSize(c.width, c.height)) << c.id;
        EXPECT_EQ(bmp.m_palette != nullptr, c.palette) << c.id;
    }
}

TEST(WzdBitmap, MissingOrBadBitmapLeavesTheObjectEmpty) {
    QByteArray bad = MakePackedDib(4, 0, Classic16(), {{1, 2}});
    PutU32(bad, 32, 300); // more colours than a table may hold

    for (const QByteArray& dib : {QByteArray(), bad}) {
        CWzdBitmap bmp;
        bmp.LoadFromResource(144, 0); // a loaded bitmap first: a failed load must clear it
        ASSERT_TRUE(bmp.IsValid());
        bmp.LoadFromPackedDib(dib, 1);
        EXPECT_FALSE(bmp.IsValid());
        EXPECT_EQ(bmp.m_palette, nullptr);
        EXPECT_EQ(bmp.m_width, 0);
        EXPECT_EQ(bmp.m_height, 0);
    }

    CWzdBitmap missing;
    missing.LoadFromResource(999, 0);
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.m_palette, nullptr);
    EXPECT_EQ(missing.m_width, 0);
}

} // namespace
