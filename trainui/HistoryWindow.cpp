// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainui/HistoryWindow.h"

#include "platform/ui/DisplayText.h"
#include "platform/ui/MessageBox.h"
#include "res/TrainTexts.h"
#include "train/DrillTable.h"
#include "train/PairTable.h"
#include "trainui/ProgressChart.h"
#include "trainui/TableFill.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The list of skipped files shows this many lines and scrolls for the rest; a name is quoted
// only as far as a real run file's name goes.
constexpr int kProblemLines = 6;
constexpr int kQuotedNameChars = 60;
// The columns fit the oldest and the newest runs, this many of each.
constexpr int kFittedRows = 50;

QString RateText(const CRunSummary& s) {
    if (s.m_seed == 0)
        return Tr(kHistoryPerMinute).arg(s.m_frequency);
    if (s.m_observerSky)
        return Tr(kHistoryNightSky);
    return Tr(kHistoryPerHour)
        .arg(FormatNumber(s.m_hourlyRate, 0), FormatNumber(s.m_sporadicRate, 0));
}

QString PercentText(const std::optional<double>& v) {
    return v ? FormatNumber(v, 0) + "%" : Tr(kNoValue);
}

QString HistoryCell(const CRunSummary& s, int column) {
    switch (column) {
    case 0:
        return QDateTime::fromSecsSinceEpoch(s.m_startedUtc).toString("yyyy-MM-dd HH:mm");
    case 1:
        return RateText(s);
    case 2:
        return s.m_showers.empty() ? Tr(kNoValue) : QString::fromStdString(s.m_showers);
    case 3: {
        const qint64 seconds = s.m_durationMs / 1000;
        return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
    }
    case 4:
        return PercentText(s.m_seenPercent);
    case 5:
        return PercentText(s.m_faintSeenPercent);
    case 6:
        return s.m_delayMedianSec ? FormatNumber(s.m_delayMedianSec, 1) + " s" : Tr(kNoValue);
    case 7:
        return s.m_plotErrorDeg ? FormatNumber(s.m_plotErrorDeg, 1) + "°" : Tr(kNoValue);
    case 8:
        return s.m_scored ? FormatNumber(s.m_magnitudeBias, 2) : Tr(kNoValue);
    case 9:
        return s.m_speedBias ? FormatNumber(s.m_speedBias, 1) + " °/s" : Tr(kNoValue);
    case 10:
        return PercentText(s.m_associationPercent);
    case 11: {
        CRunSettings settings;
        settings.m_seed = s.m_seed;
        settings.m_exam = s.m_exam || s.m_practice;
        settings.m_practice = s.m_practice;
        return SeedText(settings);
    }
    case 12:
        return s.m_examRadiantErrorDeg ? FormatNumber(s.m_examRadiantErrorDeg, 1) + "°"
                                       : Tr(kNoValue);
    }
    return {};
}

// A note over the middle of a view, shown while it has nothing to show.
QLabel* EmptyNote(QWidget* over, const char* text, const char* name) {
    auto* note = new QLabel(Tr(text), over);
    note->setObjectName(name);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    (new QVBoxLayout(over))->addWidget(note);
    return note;
}

} // namespace

// The history's runs as table rows, each cell formatted when the view asks for it.
class CRunTableModel : public QAbstractTableModel {
public:
    CRunTableModel(const CRunHistory& history, QObject* parent)
        : QAbstractTableModel(parent), m_history(history) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_history.Runs().size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(std::size(kHistoryColumns));
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
            return {};
        return HistoryCell(m_history.Runs()[index.row()].m_summary, index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
            section >= columnCount())
            return {};
        return Tr(kHistoryColumns[section]);
    }

    // Brackets a change of the history's list of runs.
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    void BeginRemove(int row) { beginRemoveRows({}, row, row); }
    void EndRemove() { endRemoveRows(); }

private:
    const CRunHistory& m_history;
};

CHistoryWindow::CHistoryWindow(CRunHistory& history, COpenScore openScore, QWidget* parent)
    : QDialog(parent), m_history(history), m_openScore(std::move(openScore)),
      m_model(new CRunTableModel(history, this)), m_table(new QTableView(this)),
      m_progress(new QChartView(ProgressChart(0), this)), m_progressChoice(new QComboBox(this)),
      m_problemsHeading(new QLabel(Tr(kHistorySkipped), this)), m_problems(new QListWidget(this)),
      m_drills(new QTableView(this)) {
    setWindowTitle(Tr(kHistoryCaption));
    m_table->setObjectName("runs");
    m_table->setAccessibleName(Tr(kHistoryCaption));
    m_table->setModel(m_model);
    PrepareTable(m_table);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_progress->setObjectName("progress");
    m_progress->setAccessibleName(Tr(kProgressTitle));
    m_progress->setRenderHint(QPainter::Antialiasing);
    // However many files were skipped, their list scrolls within a few lines, so the window
    // and its buttons stay on the screen.
    m_problems->setObjectName("problems");
    m_problems->setAccessibleName(Tr(kHistorySkipped));
    m_problems->setMaximumHeight(m_problems->fontMetrics().height() * kProblemLines +
                                 2 * m_problems->frameWidth());

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* open = buttons->addButton(Tr(kHistoryOpen), QDialogButtonBox::ActionRole);
    QPushButton* remove = buttons->addButton(Tr(kHistoryDelete), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(Tr(kCloseButton), QDialogButtonBox::RejectRole);
    connect(open, &QPushButton::clicked, this, [this] { OpenRow(m_table->currentIndex().row()); });
    connect(remove, &QPushButton::clicked, this,
            [this] { DeleteRow(m_table->currentIndex().row()); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_table, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenRow(index.row()); });
    // Open and Delete act on the chosen run: without one they are off.
    const auto follow = [this, open, remove] {
        const bool chosen = m_table->selectionModel()->hasSelection();
        open->setEnabled(chosen);
        remove->setEnabled(chosen);
    };
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, follow);
    connect(m_model, &QAbstractItemModel::modelReset, this, follow);
    follow();
    m_empty = EmptyNote(m_table->viewport(), kHistoryEmpty, "emptyNote");
    m_progressEmpty = EmptyNote(m_progress->viewport(), kProgressNothing, "progressEmpty");
    m_progressChoice->setObjectName("progressChoice");
    m_progressChoice->setAccessibleName(Tr(kProgressChoiceLabel));
    for (const char* choice : kProgressChoices)
        m_progressChoice->addItem(Tr(choice));
    connect(m_progressChoice, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { ChooseProgress(); });
    m_drills->setObjectName("drills");
    m_drills->setAccessibleName(Tr(kHistoryDrillsTab));
    m_drillsEmpty = EmptyNote(m_drills->viewport(), kDrillsEmpty, "drillsEmpty");

    auto* runsPage = new QWidget(this);
    auto* runsLayout = new QVBoxLayout(runsPage);
    runsLayout->setContentsMargins(0, 0, 0, 0);
    runsLayout->addWidget(m_table, 1);
    auto* choiceRow = new QHBoxLayout;
    auto* choiceLabel = new QLabel(Tr(kProgressChoiceLabel), runsPage);
    choiceLabel->setBuddy(m_progressChoice);
    choiceRow->addWidget(choiceLabel);
    choiceRow->addWidget(m_progressChoice);
    choiceRow->addStretch(1);
    runsLayout->addLayout(choiceRow);
    // The plot keeps room for its title, legend, axis names and labels, which the chart
    // otherwise cuts to "…" when the table leaves it too little height (at scale 2 on a
    // 1080-pixel screen).
    m_progress->setMinimumHeight(fontMetrics().height() * 20);
    runsLayout->addWidget(m_progress, 1);
    runsLayout->addWidget(m_problemsHeading);
    runsLayout->addWidget(m_problems);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("historyTabs");
    tabs->addTab(runsPage, Tr(kHistoryRunsTab));
    tabs->addTab(m_drills, Tr(kHistoryDrillsTab));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
    resize(1100, 680);
    Reload();
}

void CHistoryWindow::Reload() {
    m_model->BeginReset();
    m_history.Load();
    m_model->EndReset();
    FitColumnsToEnds(m_table, kFittedRows);
    m_problems->clear();
    for (const CRunHistory::Problem& p : m_history.Problems())
        m_problems->addItem(
            Tr(kHistoryProblemLine).arg(ShortQuote(p.m_fileName, kQuotedNameChars), p.m_reason));
    m_problemsHeading->setVisible(m_problems->count() > 0);
    m_problems->setVisible(m_problems->count() > 0);
    m_empty->setVisible(m_history.Runs().empty());
    FillProgress();
    FillDrills();
}

void CHistoryWindow::FillDrills() {
    QString error;
    const std::optional<std::vector<CDrill>> drills = LoadDrills(m_history.Folder(), &error);
    FillTable(m_drills, DrillTable(drills ? *drills : std::vector<CDrill>{}));
    m_drillsEmpty->setText(drills ? Tr(kDrillsEmpty) : error);
    m_drillsEmpty->setVisible(!drills || drills->empty());
}

void CHistoryWindow::ChooseProgress() {
    QChart* old = m_progress->chart();
    m_progress->setChart(ProgressChart(m_progressChoice->currentIndex()));
    delete old;
    FillProgress();
}

// The plot keeps its axes and lines when runs come and go; only its points and ranges change.
void CHistoryWindow::FillProgress() {
    const int points =
        FillProgressChart(m_progress->chart(), m_history.Runs(), m_progressChoice->currentIndex());
    m_progressEmpty->setVisible(points == 0);
}

void CHistoryWindow::OpenRow(int row) {
    if (row < 0 || row >= int(m_history.Runs().size()))
        return;
    const CRunHistory::Entry& e = m_history.Runs()[row];
    if (!e.m_summary.m_scored || !m_openScore)
        return;
    QString error;
    const std::optional<CRunRecord> run = CRunHistory::Read(e, &error);
    if (!run) {
        AfxMessageBox(Tr(kHistoryProblemLine).arg(QFileInfo(e.m_path).fileName(), error));
        return;
    }
    m_openScore(*run, e.m_path);
}

void CHistoryWindow::DeleteRow(int row, bool ask) {
    if (row < 0 || row >= int(m_history.Runs().size()))
        return;
    const QString path = m_history.Runs()[row].m_path;
    const QString when = HistoryCell(m_history.Runs()[row].m_summary, 0);
    if (ask && QMessageBox::question(this, windowTitle(), Tr(kHistoryDeleteAsk).arg(when)) !=
                   QMessageBox::Yes)
        return;
    QString error;
    m_model->BeginRemove(row);
    const bool removed = m_history.Remove(path, &error);
    m_model->EndRemove();
    if (!removed) {
        // The run is still there: the table shows it again.
        m_model->BeginReset();
        m_model->EndReset();
        AfxMessageBox(Tr(kExportFailed).arg(path, error));
        return;
    }
    FillProgress();
}
