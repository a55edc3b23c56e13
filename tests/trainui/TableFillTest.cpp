// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's tables fit their columns to what they hold, each distinct text measured once,
// to the same widths as the style's own measure of every cell.
#include "trainui/TableFill.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

TEST(TableFill, ColumnsAreAsWideAsTheStyleMeasuresEveryCell) {
    CTextTable t;
    t.m_headings << "#"
                 << "star"
                 << "mark"
                 << "note";
    const char* stars[] = {"Vega", "α Lyr", "Deneb", "天津四", "Albireo"};
    for (int k = 0; k < 1200; ++k)
        t.m_rows.push_back({QString::number(k + 1), stars[k % 5], k % 3 ? QString() : "✓",
                            k == 900 ? "a much longer remark, far down the table" : "-"});
    QTableView quick;
    FillTable(&quick, t);
    QTableView plain;
    FillTable(&plain, t);
    plain.setItemDelegate(new QStyledItemDelegate(&plain));
    plain.resizeColumnsToContents();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(quick.columnWidth(c), plain.columnWidth(c)) << c;
    EXPECT_GT(quick.columnWidth(3), quick.columnWidth(2));
    // Filled again, in another font, the view measures afresh.
    QFont big = quick.font();
    big.setPointSize(big.pointSize() * 2);
    quick.setFont(big);
    plain.setFont(big);
    FillTable(&quick, t);
    plain.resizeColumnsToContents();
    // (The stretched last column of a view filled again keeps to the header's own rules.)
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(quick.columnWidth(c), plain.columnWidth(c)) << c;
}

} // namespace
