// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list in report view: columns with headings and pixel widths, rows of text cells addressed by
// row and column (sub-item). The list never sorts: rows stay where they were inserted.

#include "platform/ui/BoundControl.h"

#include <QString>

class QTableWidget;

// Alignment of a column's heading and cells.
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;

class CListCtrl : public CBoundControl {
public:
    // Inserts a column before column `index` (at the end when `index` is past the last one) and
    // returns its position. The column shows the texts of sub-item `subItem`, which must be its
    // own position: cells are addressed by column.
    int InsertColumn(int index, const QString& heading, int format, int width, int subItem);
    // Inserts a row before row `row` (at the end when `row` is past the last one) with `text` in
    // its first column; returns its position.
    int InsertItem(int row, const QString& text);
    // Sets the text of one cell; false when the row or column does not exist.
    bool SetItemText(int row, int column, const QString& text);

    int GetItemCount() const;
    int GetColumnCount() const;
    // The text of a cell; empty for a cell never set or outside the list.
    QString GetItemText(int row, int column) const;
    QString GetColumnHeading(int column) const;
    int GetColumnWidth(int column) const;

protected:
    bool Accepts(const QWidget* widget) const override;

private:
    QTableWidget* Table() const;
};
