// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trainee's history: every scored run with its date, what its meteors came at (the classic
// setting a minute, a realistic run's rates an hour, or the night's sky) and from which showers,
// its length and its figures; a plot of the progress over the runs, of one figure at a time; the
// files that could not be read, by name; and, on a tab of their own, the drills. A run's score
// opens again from here, and runs can be deleted. The table shows the history's summaries and
// formats only the rows on screen, so a long history opens as fast as a short one; a run is read
// whole only when its score is opened.

#include "train/RunHistory.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QTableView;
class QChartView;
class QComboBox;
class CRunTableModel;

class CHistoryWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the score of a run read from the file at path.
    using COpenScore = std::function<void(const CRunRecord& run, const QString& path)>;

    // Reads history at once; openScore shows a run's score.
    CHistoryWindow(CRunHistory& history, COpenScore openScore, QWidget* parent = nullptr);

    // Opens the score of the run in table row `row`.
    void OpenRow(int row);
    // Deletes the run in table row `row` after asking when `ask` is set.
    void DeleteRow(int row, bool ask = true);

private:
    void Reload();
    void ChooseProgress(); // a new plot for the figure chosen
    void FillProgress();
    void FillDrills();

    CRunHistory& m_history;
    COpenScore m_openScore;
    CRunTableModel* m_model;
    QTableView* m_table;
    QChartView* m_progress;
    QComboBox* m_progressChoice; // which figure the plot shows
    QLabel* m_problemsHeading;
    QListWidget* m_problems;
    QTableView* m_drills;
    QLabel* m_empty = nullptr;         // over the table while there are no runs
    QLabel* m_progressEmpty = nullptr; // over the plot while it has no point
    QLabel* m_drillsEmpty = nullptr;   // over the drills while there are none, or why not
};
