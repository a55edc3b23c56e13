// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainui/ScoreWindow.h"

#include "platform/core/CFormat.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SafeSave.h"
#include "res/TrainTexts.h"
#include "sky/SkyGeometry.h"
#include "train/MethodTables.h"
#include "train/PeriodTable.h"
#include "train/RunRates.h"
#include "train/WatchPeriods.h"
#include "trainui/ComparisonPicture.h"
#include "trainui/TableFill.h"
#include "trainui/VmdbReportFiles.h"
#include "trainui/WatchSummaryPdf.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cerrno>
#include <cmath>

namespace {

QString Degrees(const std::optional<double>& v) {
    return v ? FormatNumber(v, 1) + "°" : Tr(kNoValue);
}

// A sky position as the settings show one: right ascension in hours and minutes, declination
// in whole degrees.
QString Position(double ra, double dec) {
    ra = std::fmod(ra, 2.0 * kPi);
    if (ra < 0.0)
        ra += 2.0 * kPi;
    const int minutes = static_cast<int>(std::lround(ra / kPi * 720.0)) % 1440;
    return QString("%1h %2m  %3°")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QChar('0'))
        .arg(QString::asprintf("%+.0f", dec / kDegree));
}

// An estimated rate against the truth: "estimate / truth / error".
QString RateAnswer(int estimate, double truth, const std::optional<double>& errorPercent) {
    return QString("%1 / %2 / %3")
        .arg(estimate)
        .arg(FormatNumber(truth, 0))
        .arg(errorPercent ? QString::asprintf("%+.0f%%", *errorPercent) : Tr(kNoValue));
}

// The seed line and, for an exam, the answer for each shower and the sporadics against the truth.
std::vector<QStringList> ExamRows(const CRunRecord& run) {
    const CRunSettings& s = run.m_settings;
    std::vector<QStringList> rows;
    if (s.m_seed == 0)
        return rows;
    rows.push_back({Tr(kSeedLabel), SeedText(s)});
    if (!s.m_exam)
        return rows;
    const std::optional<CExamAnswer>& a = run.m_examAnswer;
    if (!a) {
        rows.push_back({Tr(kExamAnswerLabel), Tr(kExamUnanswered)});
        return rows;
    }
    for (const CExamShowerAnswer& shower : a->m_showers) {
        const QString code = QString::fromStdString(shower.m_code);
        rows.push_back({Tr(kExamRadiantErrorLabel).arg(code),
                        shower.m_marked ? Degrees(shower.m_radiantErrorDeg) : Tr(kExamNotMarked)});
        rows.push_back({Tr(kExamTrueRadiantLabel).arg(code),
                        Position(shower.m_trueRA, shower.m_trueDec) + " / " +
                            (shower.m_marked ? Position(shower.m_radiantRA, shower.m_radiantDec)
                                             : Tr(kExamNotMarked))});
        rows.push_back(
            {Tr(kExamRateLabel).arg(code),
             RateAnswer(shower.m_hourlyRate, shower.m_trueHourlyRate, shower.m_rateErrorPercent)});
    }
    rows.push_back(
        {Tr(kExamRateLabel).arg(Tr(kExamSporadicName)),
         RateAnswer(a->m_sporadicRate, a->m_trueSporadicRate, a->m_sporadicErrorPercent)});
    return rows;
}

// The hourly rate and the ZHR from the trainee's count beside the truth, and where to look.
std::vector<QStringList> RateRows(const CRunRecord& run) {
    const CRunRates r = RatesOf(run);
    // A figure from too little is a warning, not a number.
    const QString doubt = DoubtText(r.m_observedDoubt);
    const QString zhr =
        !doubt.isEmpty()
            ? doubt
            : FormatNumber(r.m_observedZhr, 0) +
                  (r.m_observedZhrError ? " ± " + FormatNumber(r.m_observedZhrError, 0) : "");
    const QString hourly = !doubt.isEmpty() ? doubt : FormatNumber(r.m_observedHourly, 0);
    std::int64_t breakMs = 0, deadMs = 0;
    const std::vector<CWatchPeriod> periods = WatchPeriods(run);
    for (const CWatchPeriod& p : periods)
        breakMs += p.m_breakMs, deadMs += p.m_deadMs;
    return {{Tr(kEffectiveTimeLabel), QString("%1 min (%2 / %3 min)")
                                          .arg(FormatNumber(EffectiveHours(periods) * 60.0, 1))
                                          .arg(FormatNumber(breakMs / 60000.0, 1))
                                          .arg(FormatNumber(deadMs / 60000.0, 1))},
            {Tr(kHourlyRateLabel), hourly + " / " + FormatNumber(r.m_trueHourly, 0)},
            {Tr(kZhrLabel), zhr + " / " + FormatNumber(r.m_trueZhr, 0)},
            {Tr(kLookLabel), QString::fromStdString(FormatC(TrFormat(kLookHintFormat).constData(),
                                                            r.m_centreFromRadiantDeg))}};
}

} // namespace

CScoreWindow::CScoreWindow(CRunRecord run, const CStarNamer& namer, const QImage& chart,
                           CRescore rescore, QWidget* parent)
    : QDialog(parent), m_run(std::move(run)), m_namer(namer), m_chart(chart),
      m_rescore(std::move(rescore)), m_tabs(new QTabWidget(this)), m_plotRow(new QHBoxLayout) {
    setWindowTitle(Tr(kScoreCaption) + " — " +
                   QDateTime::fromSecsSinceEpoch(m_run.m_startedUtc).toString("yyyy-MM-dd HH:mm"));
    Fill();

    auto* tolerance = new QDoubleSpinBox(this);
    tolerance->setObjectName("tolerance");
    tolerance->setRange(0.5, 60.0);
    tolerance->setDecimals(1);
    tolerance->setSingleStep(0.5);
    tolerance->setSuffix(" s");
    tolerance->setValue(m_run.m_settings.m_toleranceSec);
    tolerance->setEnabled(bool(m_rescore));
    tolerance->setKeyboardTracking(false);
    connect(tolerance, &QDoubleSpinBox::valueChanged, this, &CScoreWindow::SetTolerance);
    auto* toleranceLabel = new QLabel(Tr(kToleranceLabel), this);
    toleranceLabel->setBuddy(tolerance);
    m_plotRow->addWidget(toleranceLabel);
    m_plotRow->addWidget(tolerance);
    // The periods the watch is cut into, which the visual method leaves to the report.
    auto* period = new QSpinBox(this);
    period->setObjectName("periodMinutes");
    period->setRange(kShortestPeriodMinutes, kLongestPeriodMinutes);
    period->setSingleStep(5);
    period->setSuffix(" min");
    period->setValue(m_run.m_watch.m_periodMinutes);
    period->setKeyboardTracking(false);
    connect(period, &QSpinBox::valueChanged, this, &CScoreWindow::SetPeriodMinutes);
    auto* periodLabel = new QLabel(Tr(kPeriodLengthLabel), this);
    periodLabel->setBuddy(period);
    m_plotRow->addWidget(periodLabel);
    m_plotRow->addWidget(period);
    m_plotRow->addStretch(1);

    auto* buttons = new QDialogButtonBox(this);
    connect(buttons->addButton(Tr(kExportPairsButton), QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this,
            [this] { OnExport(kCsvFilter, ".csv", &CScoreWindow::ExportPairs); });
    connect(buttons->addButton(Tr(kExportReportButton), QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this,
            [this] { OnExport(kCsvFilter, ".csv", &CScoreWindow::ExportReport); });
    connect(buttons->addButton(Tr(kExportPictureButton), QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this,
            [this] { OnExport(kPngFilter, ".png", &CScoreWindow::ExportPicture); });
    connect(buttons->addButton(Tr(kExportVmdbButton), QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this,
            [this] { OnExport(kCsvFilter, ".csv", &CScoreWindow::ExportVmdb); });
    connect(buttons->addButton(Tr(kExportSummaryButton), QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this,
            [this] { OnExport(kPdfFilter, ".pdf", &CScoreWindow::ExportSummary); });
    connect(buttons->addButton(Tr(kCloseButton), QDialogButtonBox::RejectRole),
            &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(m_plotRow);
    layout->addWidget(buttons);
    // Wide enough for every column of the periods tab on a laptop's screen.
    resize(1200, 600);
}

void CScoreWindow::SetPeriodMinutes(int minutes) {
    if (minutes == m_run.m_watch.m_periodMinutes)
        return;
    m_run.m_watch.m_periodMinutes = minutes;
    Fill();
    if (m_periodChosen)
        m_periodChosen(m_run);
}

void CScoreWindow::OfferWatchPlot(CWatchPlotter plot) {
    for (const auto& [text, how] : {std::pair(kPlotWatchPreviewButton, CWatchPlot::Preview),
                                    std::pair(kPlotWatchExportButton, CWatchPlot::Export)}) {
        auto* button = new QPushButton(Tr(text), this);
        m_plotRow->addWidget(button);
        button->setObjectName(how == CWatchPlot::Preview ? "plotPreview" : "plotExport");
        connect(button, &QPushButton::clicked, this, [this, plot, how = how] { plot(m_run, how); });
    }
}

void CScoreWindow::Fill() {
    m_pairs = std::make_shared<const CPairRows>(m_run, m_namer);
    m_report = ReportTable(m_run, m_namer);
    m_picture = ComparisonPicture(m_chart, m_run);
    const int current = m_tabs->currentIndex();
    while (m_tabs->count() > 0) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete page;
    }
    m_tabs->addTab(MakeSummary(), Tr(kSummaryTab));
    m_tabs->addTab(MakeClasses(), Tr(kClassTab));
    m_tabs->addTab(MakeShowers(), Tr(kShowerTab));
    m_tabs->addTab(MakePeriods(), Tr(kPeriodsTab));
    m_tabs->addTab(MakePairs(), Tr(kPairsTab));
    m_tabs->addTab(MakePicture(), Tr(kPictureTab));
    m_tabs->setCurrentIndex(std::max(0, current));
}

void CScoreWindow::SetTolerance(double seconds) {
    if (!m_rescore || seconds == m_run.m_settings.m_toleranceSec)
        return;
    m_run = m_rescore(m_run, seconds);
    Fill();
}

QWidget* CScoreWindow::MakeSummary() {
    const CScore& s = *m_run.m_score;
    const std::optional<double> seenPercent = SeenPercent(s);
    auto bias = [](const std::optional<double>& v) { return FormatNumber(v, 2); };
    CTextTable t;
    t.m_headings << QString() << QString();
    t.m_rows = {
        {Tr(kShownLabel), QString::number(s.m_shown)},
        {Tr(kSeenLabel), QString::number(s.m_seen) +
                             (seenPercent ? " (" + FormatNumber(seenPercent, 0) + "%)" : "")},
        {Tr(kMissedLabel), QString::number(s.m_missed)},
        {Tr(kFalseLabel), QString::number(s.m_falseAlarms)},
        {Tr(kDelayLabel), FormatNumber(s.m_delayMedianSec, 2) + " s / " +
                              FormatNumber(s.m_delaySpreadSec, 2) + " s"},
        {Tr(kStartErrorLabel), Degrees(s.m_startErrorDeg)},
        {Tr(kEndErrorLabel), Degrees(s.m_endErrorDeg)},
        {Tr(kDirectionErrorLabel), Degrees(s.m_directionErrorDeg)},
        {Tr(kRadiantLabel), QString("%1 / %2 / %3 (%4)")
                                .arg(s.m_plotFromRadiant)
                                .arg(s.m_trueFromRadiant)
                                .arg(s.m_radiantAgree)
                                .arg(s.m_plotted)},
        {Tr(kMagnitudeLabel), bias(s.m_magnitudeBias) + " / " + bias(s.m_magnitudeScatter)},
        {Tr(kSpeedLabel),
         FormatNumber(s.m_speedBias, 1) + " / " + FormatNumber(s.m_speedScatter, 1)},
        {Tr(kTrainLabel), QString("%1 / %2 / %3 / %4")
                              .arg(s.m_trainsShown)
                              .arg(s.m_trainsSeen)
                              .arg(s.m_trainsMissed)
                              .arg(s.m_trainsFalse)},
    };
    // The exam's answer first, where a trainee looks for it; the rates at the end.
    const std::vector<QStringList> exam = ExamRows(m_run), rates = RateRows(m_run);
    t.m_rows.insert(t.m_rows.begin(), exam.begin(), exam.end());
    t.m_rows.insert(t.m_rows.end(), rates.begin(), rates.end());
    auto* table = new QTableView(this);
    table->setObjectName("summary");
    table->setAccessibleName(Tr(kSummaryTab));
    FillTable(table, t);
    table->horizontalHeader()->hide();
    return table;
}

QWidget* CScoreWindow::MakeClasses() {
    const CScore& s = *m_run.m_score;
    auto* page = new QWidget(this);
    auto* table = new QTableView(page);
    table->setObjectName("classes");
    table->setAccessibleName(Tr(kClassTab));
    FillTable(table, ClassTable(s));

    auto* rates = new QBarSet(Tr(kClassRateColumn));
    QStringList classes;
    for (int k = 0; k < kMagnitudeClasses; ++k) {
        const CClassScore& c = s.m_byClass[k];
        *rates << (c.m_shown ? 100.0 * c.m_seen / c.m_shown : 0.0);
        classes << QString::number(kBrightestClass + k);
    }
    auto* series = new QBarSeries;
    series->append(rates);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(Tr(kClassChartTitle));
    chart->legend()->hide();
    auto* xAxis = new QBarCategoryAxis;
    xAxis->append(classes);
    xAxis->setTitleText(Tr(kClassColumn));
    auto* yAxis = new QValueAxis;
    yAxis->setRange(0, 100);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
    auto* view = new QChartView(chart, page);
    view->setObjectName("classChart");
    view->setAccessibleName(Tr(kClassChartTitle));
    view->setRenderHint(QPainter::Antialiasing);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(table, 1);
    layout->addWidget(view, 2);
    return page;
}

QWidget* CScoreWindow::MakeShowers() {
    const CMethodFigures f = MethodFiguresOf(m_run);
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    // The judgements, whose texts are long, and the rates, whose columns are many, each take
    // the whole width; the two small tables share the row between.
    const struct {
        const char* m_name;
        CTextTable m_table;
        int m_row, m_column, m_columns;
    } tables[] = {{"judgements", JudgementTable(m_run, f), 0, 0, 2},
                  {"confusion", ConfusionTable(f), 1, 0, 1},
                  {"magnitudes", MagnitudeTable(f), 1, 1, 1},
                  {"showerRates", ShowerRateTable(f), 2, 0, 2}};
    for (const auto& t : tables) {
        auto* table = new QTableView(page);
        table->setObjectName(t.m_name);
        table->setAccessibleName(Tr(kShowerTab));
        FillTable(table, t.m_table);
        if (t.m_table.m_headings.value(0).isEmpty())
            table->horizontalHeader()->hide();
        layout->addWidget(table, t.m_row, t.m_column, 1, t.m_columns);
    }
    return page;
}

QWidget* CScoreWindow::MakePeriods() {
    auto* table = new QTableView(this);
    table->setObjectName("periods");
    table->setAccessibleName(Tr(kPeriodsTab));
    FillTable(table, PeriodTable(m_run));
    return table;
}

QWidget* CScoreWindow::MakePairs() {
    auto* table = new QTableView(this);
    table->setObjectName("pairs");
    table->setAccessibleName(Tr(kPairsTab));
    FillTable(table, CPairRows::Headings(), m_pairs->Count(),
              [rows = m_pairs](int k) { return rows->Row(k); });
    return table;
}

QWidget* CScoreWindow::MakePicture() {
    auto* label = new QLabel;
    label->setObjectName("picture");
    label->setPixmap(QPixmap::fromImage(m_picture));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(label);
    scroll->setAccessibleName(Tr(kPictureTab));
    return scroll;
}

bool CScoreWindow::ExportPairs(const QString& path, QString* error) const {
    return SaveFileSafely(path, ToCsv(m_pairs->Table()), error);
}

bool CScoreWindow::ExportReport(const QString& path, QString* error) const {
    return SaveFileSafely(path, ToCsv(m_report), error);
}

bool CScoreWindow::ExportVmdb(const QString& path, QString* error) const {
    return WriteVmdbReport(m_run, path, error);
}

bool CScoreWindow::ExportSummary(const QString& path, QString* error) const {
    return WriteWatchSummaryPdf(m_run, path, error);
}

bool CScoreWindow::ExportPicture(const QString& path, QString* error) const {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !m_picture.save(&buffer, "PNG")) {
        *error = WriteErrorText(ENOMEM);
        return false;
    }
    return SaveFileSafely(path, png, error);
}

void CScoreWindow::OnExport(const char* filter, const char* suffix,
                            bool (CScoreWindow::*exportTo)(const QString&, QString*) const) {
    QString path = QFileDialog::getSaveFileName(this, QString(), QString(), Tr(filter));
    if (path.isEmpty())
        return;
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    QString error;
    if (!(this->*exportTo)(path, &error))
        AfxMessageBox(Tr(kExportFailed).arg(DisplayFileName(QFile::encodeName(path)), error));
}
