// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a text table in a table view, read-only. The view's model keeps a copy of the table and
// hands out only the cells the view shows, so a table of thousands of rows costs no widget item
// per cell.

#include "train/PairTable.h"

#include <functional>

class QTableView;

void FillTable(QTableView* view, const CTextTable& table);
// The same for a table whose rows are made as the view first asks for each.
using CRowMaker = std::function<QStringList(int row)>;
void FillTable(QTableView* view, const QStringList& headings, int rows, CRowMaker makeRow);

// A table view set up as the trainer's read-only tables are: whole rows chosen, rows one line
// high, the last column filling the width, Tab leaving the table.
void PrepareTable(QTableView* view);

// Sizes each column of view to its heading and to the cells of its first and last `rows` rows
// (all of a shorter table), as resizeColumnsToContents() would size it to those rows: a long
// table is sized at the price of a short one, by the rows it opens on and the newest ones.
void FitColumnsToEnds(QTableView* view, int rows);
