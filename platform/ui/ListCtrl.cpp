// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ListCtrl.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QtGlobal>
#include <algorithm>

namespace {

Qt::Alignment AlignmentOf(int format) {
    switch (format) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

QTableWidget* CListCtrl::Table() const {
    return static_cast<QTableWidget*>(GetWidget());
}

bool CListCtrl::Accepts(const QWidget* widget) const {
    return qobject_cast<const QTableWidget*>(widget) != nullptr;
}

int CListCtrl::InsertColumn(int index, const QString& heading, int format, int width, int subItem) {
    QTableWidget* table = Table();
    const int column = std::clamp(index, 0, table->columnCount());
    if (subItem != column)
        qFatal("list column %d would show sub-item %d", column, subItem);
    table->insertColumn(column);
    auto* header = new QTableWidgetItem(heading);
    header->setTextAlignment(AlignmentOf(format));
    table->setHorizontalHeaderItem(column, header);
    table->horizontalHeader()->resizeSection(column, width);
    return column;
}

int CListCtrl::InsertItem(int row, const QString& text) {
    QTableWidget* table = Table();
    const int at = std::clamp(row, 0, table->rowCount());
    table->insertRow(at);
    SetItemText(at, 0, text);
    return at;
}

bool CListCtrl::SetItemText(int row, int column, const QString& text) {
    QTableWidget* table = Table();
    if (row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount())
        return false;
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::Alignment(table->horizontalHeaderItem(column)->textAlignment()));
    table->setItem(row, column, item);
    return true;
}

int CListCtrl::GetItemCount() const {
    return Table()->rowCount();
}

int CListCtrl::GetColumnCount() const {
    return Table()->columnCount();
}

QString CListCtrl::GetItemText(int row, int column) const {
    const QTableWidgetItem* item = Table()->item(row, column);
    return item ? item->text() : QString();
}

QString CListCtrl::GetColumnHeading(int column) const {
    const QTableWidgetItem* item = Table()->horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

int CListCtrl::GetColumnWidth(int column) const {
    return Table()->horizontalHeader()->sectionSize(column);
}
