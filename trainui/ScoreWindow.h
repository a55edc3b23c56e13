// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score of one run: a summary of the numbers, detections by magnitude class as a table and
// a bar chart, the table that pairs each meteor with its sighting, and the picture of true and
// plotted paths; the tables export as CSV and the picture as PNG.

#include "train/PairTable.h"
#include "train/RunRecord.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

class QHBoxLayout;
class QTabWidget;

// How a scored watch's plotting chart is wanted: previewed for printing, or saved to a file.
enum class CWatchPlot { Preview, Export };

class CScoreWindow : public QDialog {
    Q_OBJECT
public:
    // The run scored again with another tolerance.
    using CRescore = std::function<CRunRecord(const CRunRecord& run, double toleranceSec)>;

    // run must be scored. chart is the chart as the run showed it (may be null). rescore, when
    // given, lets the trainee change the tolerance.
    CScoreWindow(CRunRecord run, const CStarNamer& namer, const QImage& chart,
                 CRescore rescore = {}, QWidget* parent = nullptr);

    // The run's plotting chart, with its plotted paths and true streaks.
    using CWatchPlotter = std::function<void(const CRunRecord& run, CWatchPlot how)>;

    // Offers the run's plotting chart, previewed for printing or exported, through plot.
    void OfferWatchPlot(CWatchPlotter plot);
    // Cuts the watch into periods of another length and shows the periods again; chosen, when
    // set, hears of the run so cut (to keep the length for the run and the next watches).
    void SetPeriodMinutes(int minutes);
    void OnPeriodChosen(std::function<void(const CRunRecord&)> chosen) {
        m_periodChosen = std::move(chosen);
    }

    // Scores the run again with another tolerance and shows the result.
    void SetTolerance(double seconds);

    const CRunRecord& Run() const { return m_run; }
    const QImage& Picture() const { return m_picture; }

    // The exports, to a chosen path; false with the reason in *error.
    bool ExportPairs(const QString& path, QString* error) const;
    bool ExportReport(const QString& path, QString* error) const;
    bool ExportPicture(const QString& path, QString* error) const;
    // The visual meteor database's files of the trainee's report and of the truth, beside path.
    bool ExportVmdb(const QString& path, QString* error) const;
    // The one-page summary of the watch as PDF.
    bool ExportSummary(const QString& path, QString* error) const;

private:
    // Fills the tabs from m_run.
    void Fill();
    QWidget* MakeSummary();
    QWidget* MakeClasses();
    // The shower calls, speeds and magnitude distributions against the truth.
    QWidget* MakeShowers();
    QWidget* MakePeriods();
    QWidget* MakePairs();
    QWidget* MakePicture();
    // Asks for a path with filter and runs export to it, telling the user when it fails.
    void OnExport(const char* filter, const char* suffix,
                  bool (CScoreWindow::*exportTo)(const QString&, QString*) const);

    CRunRecord m_run;
    std::function<void(const CRunRecord&)> m_periodChosen;
    CStarNamer m_namer;
    QImage m_chart;
    CRescore m_rescore;
    QTabWidget* m_tabs;
    QHBoxLayout* m_plotRow; // the tolerance, and at its right the plotting chart's buttons
    std::shared_ptr<const CPairRows> m_pairs;
    CTextTable m_report;
    QImage m_picture;
};
