// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's tables fit their columns to what they hold, each distinct text measured once,
// to the same widths as the style's own measure of every cell; a long table fitted by its ends
// fits its first and last rows.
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

TEST(TableFill, ColumnsFitTheFirstAndLastRowsAsQtWouldFitThem) {
    const QString wide(60, QChar('W'));
    for (const int rows : {5, 40}) {
        CTextTable table;
        table.m_headings = {"when", "showers", "note"};
        for (int r = 0; r < rows; ++r)
            table.m_rows.push_back({QString::number(r), "PER", "-"});
        table.m_rows.back()[1] = wide; // the newest row has the longest codes
        QTableView fitted, whole;
        FillTable(&fitted, table);
        FillTable(&whole, table);
        FitColumnsToEnds(&fitted, 3);
        whole.resizeColumnsToContents();
        // A short table is measured whole, as Qt measures it; a long one fits its last row.
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(fitted.columnWidth(c), whole.columnWidth(c)) << rows << " rows, column " << c;
        EXPECT_GE(fitted.columnWidth(1), fitted.fontMetrics().horizontalAdvance(wide));
    }
}

} // namespace
