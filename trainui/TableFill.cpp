// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainui/TableFill.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <memory>

namespace {

// A row is made the first time it is asked for and kept.
class CTextTableModel : public QAbstractTableModel {
public:
    CTextTableModel(QStringList headings, int rows, CRowMaker makeRow, QObject* parent)
        : QAbstractTableModel(parent), m_headings(std::move(headings)),
          m_makeRow(std::move(makeRow)), m_rows(std::size_t(rows)), m_made(std::size_t(rows)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_headings.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
            return {};
        const QStringList& row = Row(std::size_t(index.row()));
        return index.column() < row.size() ? row[index.column()] : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
            section >= columnCount())
            return {};
        return m_headings[section];
    }

private:
    const QStringList& Row(std::size_t k) const {
        if (!m_made[k]) {
            m_rows[k] = m_makeRow(int(k));
            m_made[k] = true;
        }
        return m_rows[k];
    }

    QStringList m_headings;
    CRowMaker m_makeRow;
    mutable std::vector<QStringList> m_rows;
    mutable std::vector<bool> m_made;
};

// The view's usual delegate, which while the columns are fitted to their contents measures each
// text once: the cells hold nothing but their texts, so two cells of the same text take the same
// room, and a long table repeats its star names and figures thousands of times. The view fits
// its columns from up to a thousand rows, each cell laid out by the style.
class CMeasuringDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!m_measuring)
            return QStyledItemDelegate::sizeHint(option, index);
        const QVariant text = index.data(Qt::DisplayRole);
        QHash<QString, QSize>& sizes = text.isValid() ? m_sizes : m_emptySizes;
        const QString key = text.toString();
        auto it = sizes.constFind(key);
        if (it == sizes.constEnd())
            it = sizes.insert(key, QStyledItemDelegate::sizeHint(option, index));
        return *it;
    }

    // Fits the view's columns to their contents, the sizes remembered for this fitting only
    // (the font and style may change before the next).
    void FitColumns(QTableView* view) {
        m_measuring = true;
        view->resizeColumnsToContents();
        m_measuring = false;
        m_sizes.clear();
        m_emptySizes.clear();
    }

private:
    bool m_measuring = false;
    mutable QHash<QString, QSize> m_sizes;
    mutable QHash<QString, QSize> m_emptySizes; // of cells with no text at all
};

} // namespace

void PrepareTable(QTableView* view) {
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    // Every row is one line high, with a little room: the view then need not measure rows it
    // does not show, and a long table shows more of itself than at the style's roomy default.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    // The last column takes the room left, so the table fills its window's width; headings
    // stand over the start of their cells, also over a wide last column.
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Tab leaves the table for the window's next control; the arrows move between the cells.
    view->setTabKeyNavigation(false);
}

void FillTable(QTableView* view, const CTextTable& table) {
    auto rows = std::make_shared<const std::vector<QStringList>>(table.m_rows);
    FillTable(view, table.m_headings, int(rows->size()),
              [rows](int k) { return (*rows)[std::size_t(k)]; });
}

void FillTable(QTableView* view, const QStringList& headings, int rows, CRowMaker makeRow) {
    QAbstractItemModel* old = view->model();
    view->setModel(new CTextTableModel(headings, rows, std::move(makeRow), view));
    if (old && old->parent() == view)
        delete old;
    PrepareTable(view);
    auto* delegate = dynamic_cast<CMeasuringDelegate*>(view->itemDelegate());
    if (!delegate) {
        delegate = new CMeasuringDelegate(view);
        view->setItemDelegate(delegate);
    }
    delegate->FitColumns(view);
}

void FitColumnsToEnds(QTableView* view, int rows) {
    const QAbstractItemModel* model = view->model();
    const int count = model->rowCount();
    // The last rows, not those already measured among the first.
    const int lastFrom = std::max(std::min(rows, count), count - rows);
    const int grid = view->showGrid() ? 1 : 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        int width = 0;
        const auto measure = [&](int row) {
            width = std::max(width, view->sizeHintForIndex(model->index(row, column)).width());
        };
        for (int row = 0; row < std::min(rows, count); ++row)
            measure(row);
        for (int row = lastFrom; row < count; ++row)
            measure(row);
        view->setColumnWidth(
            column, std::max(width + grid, view->horizontalHeader()->sectionSizeHint(column)));
    }
}
