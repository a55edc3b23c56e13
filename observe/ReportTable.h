// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report's rows as the list shows them, newest meteor first: time, the named stars nearest to
// where it began and ended, its magnitude class and its remark. The same rows are listed in the
// report dialog, copied to the clipboard and printed.

#include "platform/core/Geometry.h"

#include <QString>
#include <array>
#include <vector>

class CObservationRun;
class CVeskDoc;
class QPrinter;

// One row, a text for each of the report's columns.
using CReportRow = std::array<QString, 5>;

// The rows for the meteors of run, described with the stars of doc's grid in the client
// rectangle rect (a point outside it names no star).
std::vector<CReportRow> ReportRows(const CVeskDoc& doc, const CObservationRun& run, CRect rect);

// The headings and then the rows, a line each, the columns separated by tabs: what spreadsheets
// take from the clipboard.
QString ReportTabSeparated(const std::vector<CReportRow>& rows);

// Prints the headings and rows as a table, on as many pages as they need. False when the printer
// cannot be started.
bool PrintReport(QPrinter* printer, const std::vector<CReportRow>& rows);
