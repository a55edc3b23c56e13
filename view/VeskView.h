// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart view: the chart-view value (centre, scale, limiting magnitude, radiant), the display
// flags, the observation run it drives and the trainer that follows it, the pens and brushes of
// the chart, the chart rendering, the status texts, and the navigation and display commands.
//
// Its members are private; the window, the dialogs and the tests reach the state through the
// accessors below (Run(), ChartView(), Display(), Training(), ...). The handlers live in files by
// subject: VeskView.cpp (drawing, navigation, display, the command table), VeskViewObserve.cpp
// (the run and its tick), VeskViewMouse.cpp (wheel, pan drag, pointer, context menu),
// VeskViewTrainer.cpp, VeskViewTraining.cpp and VeskViewExam.cpp (the trainer, its options and
// replays, exams), VeskViewSettings.cpp, VeskViewFind.cpp, VeskViewPrint.cpp. A further command
// is a member here and a row of the command table in VeskView.cpp.

#include "observe/ObservationRun.h"
#include "observe/StarGlyph.h"
#include "platform/core/Geometry.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/ui/View.h"
#include "realsky/Exam.h"
#include "realsky/RunPlanner.h"
#include "sky/ChartView.h"
#include "trainui/TrainerSession.h"
#include "view/DisplayFlags.h"
#include "view/Horizon.h"
#include "view/PlotSetup.h"
#include "view/PlottingChart.h"
#include "view/SkyAsSeen.h"

#include <array>
#include <memory>
#include <optional>

namespace raster {
struct Stamp;
}

class CChartHost;
class CCmdUI;
class CGlyphStamper;
struct CPaperChartView;
class CStar;
class CVeskDoc;
class QPrinter;
template <class T> struct CMessageEntry;

class CVeskView : public CView, private CTrainerHost {
public:
    explicit CVeskView(CVeskDoc* doc, QWidget* parent = nullptr);
    ~CVeskView() override;

    CVeskDoc* GetDocument() const { return m_pDocument; }

    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;

    // The full chart redraw: refresh m_clientRect, clear it to black on dc, run the document's
    // projection pass and render the chart.
    void RedrawChart(CDC* dc);
    // Renders the chart on the window from the screen points of the last projection pass: the
    // star field composed off screen and copied in one blit, then star names, constellations and
    // the radiant marker.
    void DrawSky();
    // The star pass: every star of the screen grid, cell by cell in list order, drawn with the
    // glyph of its class into dc (the off-screen star field).
    void DrawStarField(CDC* dc);
    // Writes m_radiantPt for the current view and client rectangle.
    void ComputeRadiantPoint();
    void DrawStarNames();
    void DrawConstellations();

    // Navigation: refused with a message while observing; otherwise change the view, redraw the
    // chart and write their status pane.
    void OnZoomIn();
    void OnZoomOut();
    void OnMoveUp();
    void OnMoveDown();
    void OnMoveLeft();
    void OnMoveRight();
    // The limiting magnitude, also while observing.
    void OnLimitUp();
    void OnLimitDown();
    // Display toggles: flip the flag and render again from the last projection pass.
    void OnShowStarNames();
    void OnShowConNames();
    // The constellations labelled by their IAU abbreviations, or by their names again.
    void OnConNamesAbbreviated();
    void OnShowConLines();
    void OnShowAltAzGrid();
    void OnSkyAsSeen();
    // Flips the flag and combines the marker into the window by exclusive-or at m_radiantPt,
    // which shows it or, done again, removes it.
    void OnShowRadiant();
    // The observation run (observe/ObservationRun.h): a timer ticks every 100 ms; on a tick the
    // run's meteor source (the classic model's, or the realistic sky's for a realistic run)
    // brings and animates the meteors due, which the view hands to the trainer; the tick ends by
    // writing the clock.
    void OnObserveStart();
    void OnObserveEnd();
    // The trainer's options dialog: the realistic sky, the ZHR's figures, the seed.
    void OnTrainingOptions();
    // The last realistic run once more: its chart, options and seed restored, then started.
    void OnObserveReplay();
    void OnUpdateObserveReplay(CCmdUI* ui);
    // Exams: a realistic run with a hidden radiant and rate drawn from a new seed (or the fixed
    // one of the options); afterwards a click on the chart marks the trainee's radiant and a
    // dialog asks their rate, and the result is shown.
    void OnExamStart();
    // Opens an exam file and runs it; exports the last run as one.
    void OnExamOpen();
    void OnExamExport();
    void OnUpdateExamExport(CCmdUI* ui);
    // The list of the last run's meteors.
    void OnReport();
    // The report's rows to the clipboard as tab-separated text, or to the printer; like the
    // report, not while observing.
    void OnReportCopy();
    void OnReportPrint();
    // The parameter dialog; on OK the chart follows at once.
    void OnSettings();
    // Printing of the chart drawn for paper, on a landscape page when the window is wider than
    // high.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // The chart to a file: PNG as on screen, SVG or PDF as printed.
    void OnExportChart();
    // The plotting chart of the window's field: printed, previewed, exported (PDF, SVG, or PNG
    // at the set resolution), its sheet and night set up; and the atlas of the whole sky in one
    // PDF.
    void OnPlotPrint();
    void OnPlotPreview();
    void OnPlotExport();
    void OnPlotSetup();
    void OnPlotAtlas();
    CPlotSetup& PlotSetup() { return m_plotSetup; }
    // The plotting chart of the window as it stands, and the atlas's charts.
    CPlottingChart PlottingChartHere() const;
    std::vector<CPlottingChart> AtlasCharts() const;
    // A scored run's plotting chart: its chart, its true streaks and the trainee's plotted paths.
    CPlottingChart WatchChart(const CRunRecord& run) const;
    // Centres the view on a star or constellation found by name; refused while observing, as the
    // pans are.
    void OnFindObject();
    // Centres the view on the point where the context menu was opened; refused while observing,
    // as the pans are.
    void OnCentreHere();

    // The trainer: note a sighting, the score of the last run, the log from paper, the history.
    void OnLogSighting();
    void OnScore();
    void OnLogEdit();
    void OnTrainingHistory();
    void OnCountDrill();
    void OnRateDrill();

    void OnUpdateZoomIn(CCmdUI* ui);
    void OnUpdateZoomOut(CCmdUI* ui);
    void OnUpdateMoveUp(CCmdUI* ui);
    void OnUpdateMoveDown(CCmdUI* ui);
    void OnUpdateLimitUp(CCmdUI* ui);
    void OnUpdateLimitDown(CCmdUI* ui);
    void OnUpdateNotObserving(CCmdUI* ui);
    void OnUpdateAlwaysEnabled(CCmdUI* ui);
    void OnUpdateObserving(CCmdUI* ui);
    void OnUpdateScore(CCmdUI* ui);
    void OnUpdateShowStarNames(CCmdUI* ui);
    void OnUpdateShowConNames(CCmdUI* ui);
    void OnUpdateConNamesAbbreviated(CCmdUI* ui);
    void OnUpdateShowConLines(CCmdUI* ui);
    void OnUpdateShowAltAzGrid(CCmdUI* ui);
    void OnUpdateSkyAsSeen(CCmdUI* ui);
    void OnUpdateShowRadiant(CCmdUI* ui);

    // The window the view reports to (status panes, caption, icon); null for none.
    void SetHost(CChartHost* host) { m_host = host; }
    // Writes text into pane of the host's status bar and shows it at once. Nothing happens
    // without a host.
    void SetStatusPane(int pane, const CString& text);

    // The observation run: its state, its meteors and their animation.
    CObservationRun& Run() { return m_run; }
    const CObservationRun& Run() const { return m_run; }
    // The trainer beside the run: the live log, the score, the history.
    CTrainerSession& Trainer() { return *m_trainer; }
    // Centre, scale, limiting magnitude and radiant of the chart.
    CChartView& ChartView() { return m_chartView; }
    const CChartView& ChartView() const { return m_chartView; }
    // The display toggles.
    CDisplayFlags& Display() { return m_display; }
    const CDisplayFlags& Display() const { return m_display; }
    bool AbbreviatedConNames() const { return m_abbreviatedConNames; }
    // Keeps the training options in this settings file between starts: reads them now, writes
    // them whenever the options dialog changes them.
    void UseSettingsFile(const QString& file);
    // The client rectangle as the last drawing or tick refreshed it.
    const CRect& ClientRect() const { return m_clientRect; }
    // The radiant's screen point as the last render computed it.
    CPoint RadiantPoint() const { return m_radiantPt; }
    // The trainer's options of the next runs.
    CTrainingOptions& Training() { return m_plan.Options(); }
    // The recipe of the last realistic run (its seed 0 before the first).
    const CRunRecipe& LastRun() const { return m_plan.Last(); }
    // True after an exam has ended, until the trainee has marked the radiant.
    bool ExamAnswerDue() const { return m_plan.ExamAnswerDue(); }

    // The observation tick: refreshes the client rectangle, turns an observer's sky when due,
    // ticks the run and hands every meteor it brought to the trainer, writes the clock.
    void OnTimer(unsigned id) override;

    // What the window of the sky as seen shows: the observer's sky of the chart being drawn,
    // looking toward where the chart's centre stood at the watch's start, so the stars drift
    // through the window as the sky turns during the watch.
    std::optional<CSeenSky> SeenSky() const;

protected:
    // A left click marks the radiant of an exam whose answer is due; otherwise it goes to the
    // trainer (a plot during a run, a place for the log editor), and else starts a pan drag
    // (VeskViewExam.cpp).
    void mousePressEvent(QMouseEvent* event) override;
    // Sets the host's caption and icon, redraws the chart and writes panes 1 to 4.
    void OnDraw(CDC* dc) override;
    // The trainer's live log and plotted paths over the chart.
    void PaintOverlay(QPainter& painter) override;
    bool HasOverlay() const override;
    // The mouse on the chart goes to the trainer first (plots during a run, places for the log),
    // then to the pan drag (VeskViewTrainer.cpp).
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The chart holds the keyboard focus but shows no sign of it, so gaining or losing it
    // repaints nothing (a repaint would write the panes anew).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

    // The mouse on the chart (VeskViewMouse.cpp): the wheel sends the zoom commands, a drag with
    // the left button pans (not during a run, whose drags are kept for plotting), the sky
    // position under the pointer goes to pane 0, a star under it shows a tool tip, and the right
    // button opens the chart's context menu.
    void wheelEvent(QWheelEvent* event) override;
    // The drag that pans, for the presses, moves and releases that the trainer leaves alone.
    void PanPress(QMouseEvent* event);
    void PanMove(QMouseEvent* event);
    void PanRelease(QMouseEvent* event);
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    static const CMessageEntry<CVeskView> s_messageMap[];

    // Shows message and returns true while an observation runs.
    bool RefusedWhileObserving(const char* message);
    // DrawSky: the window cleared, the star field, names, constellations and marker drawn on it.
    void RenderSky();
    // RedrawChart on a window device context.
    void RedrawWindow();
    // Panes 1 to 4 as a paint leaves them: centre, field radius, limit, the clock's placeholder.
    void WriteStatusPanes();
    // The zoom and pan commands: refused while observing, otherwise the new scale or centre
    // coordinate, a redraw and the one pane that changed.
    void Zoom(double (*zoomed)(double scale));
    void Pan(double CChartView::*coordinate, double (*panned)(double value, double scale));
    // The prepared disc of each star class; null for the classes drawn as pixels.
    using CStarStamps = std::array<const raster::Stamp*, kStarClassCount>;
    // A star the star pass draws: its screen point and its class as drawn.
    struct CDrawnStar {
        int x, y, starClass;
    };
    // The class a star is drawn in, kStarClassCount when it is not drawn.
    int DrawnClass(const CStar& star) const;
    void DrawStar(CGlyphStamper& stamper, const CStarStamps& stamps, const CDrawnStar& star);
    void PrefetchStar(const CGlyphStamper& stamper, const CStarStamps& stamps,
                      const CDrawnStar& star) const;
    // Combines the radiant marker into dc by exclusive-or, centred on m_radiantPt.
    void XorRadiantMarker(CDC* dc);
    CPen* PenOf(CStarGlyph::Pen pen);
    CBrush* BrushOf(CStarGlyph::Brush brush);
    // Draws the chart for paper onto one page of printer.
    void PrintChart(QPrinter* printer);
    // The view as the paper chart shows it, dated now.
    CPaperChartView PaperView() const;
    // The radiants of the plotting chart's night.
    std::vector<CPlotRadiant> RadiantsOfTheNight() const;
    // The plotting chart's sheet for the window's shape.
    CPageSetup PlotPage() const;
    // What a plotting chart's file says it is.
    CDocumentInfo PlotInfo(const CPlottingChart& chart, const char* title) const;
    // Plotting charts, one a page, through the print dialog or the preview.
    void PrintPlots(const std::vector<CPlottingChart>& charts, const CDocumentInfo& info,
                    bool preview);
    // Plotting charts to a file the user names: one chart in any format, an atlas as PDF.
    void ExportPlots(const std::vector<CPlottingChart>& charts, const CDocumentInfo& info,
                     const char* caption, const char* proposal, const char* filter);
    // Sets the centre within the pans' declination limits, redraws and writes pane 1 as a pan
    // does.
    void CentreOn(double ra, double dec);
    // Pane 0: the sky position under point p, empty off the sky.
    void ShowPointer(CPoint p);
    // A star's tool tip: name, constellation, magnitude.
    QString StarTip(const CStar& star) const;
    // Makes every pen and brush of the chart, or with make false lets them go.
    void MakeTools(bool make);
    // A realistic run from recipe (its seed set): its tick brings and animates what came by then.
    void StartRealisticRun(const CRunRecipe& recipe);
    // Puts the chart back as recipe had it (the radiant too, unless it is an exam's hidden one),
    // redrawing it when anything changed, and starts the run.
    void RunAgain(const CRunRecipe& recipe);
    // True while an exam runs or its answer is due: the radiant marker stays hidden.
    bool ExamUnderWay() const { return m_plan.ExamUnderWay(); }
    // The answer to the exam just ended begins: the shower whose radiant is marked first.
    void BeginExamAnswer();
    // The radiant of the shower due marked at point, or left unmarked (nothing); after the last
    // shower's, the rates are asked and the answer is scored (VeskViewExam.cpp).
    void MarkExamRadiant(std::optional<CPoint> point);
    // The trainee's plotted paths, prolonged, and the marks so far while the answer is due.
    void PaintExamAnswer(QPainter& painter);
    // The name the answer gives the k-th shower asked about while it is answered.
    QString ExamShowerName(std::size_t k) const;
    // Whether the history holds an exam of seed taken as an exam: taking it again is practice.
    bool ExamTaken(std::uint64_t seed) const;
    // Takes the entry speed and population index of a famous shower when the radiant just set
    // is one of theirs.
    void TakeShowerFigures(int hours, int minutes, int degrees, int south);
    // The observer's horizon when the realistic sky is the sky of a site and a night: at the
    // run's moment while one goes on, else at the watch's start; nothing otherwise.
    std::optional<CChartHorizon> ObserverHorizon() const;
    // During a run of the observer's sky, redraws the chart when the sky has turned by
    // kSkyTurnSeconds since it was drawn.
    void TurnSky();

    // Drawing tools of the chart, made in the constructor.
    CPen m_penStarWhite;
    CPen m_penStarBlack;
    CPen m_penConLine;
    CBrush m_brushStarWhite, m_brushStarGrey;
    CFont m_fontStarName;
    CBitmap m_radiantMarker; // loaded when first drawn

    CChartView m_chartView = kDefaultChartView;
    CDisplayFlags m_display;
    bool m_abbreviatedConNames = false; // labels by IAU abbreviation
    QString m_settingsFile;             // where the training options are kept; empty: nowhere
    CPlotSetup m_plotSetup;
    CObservationRun m_run;
    CPoint m_radiantPt;
    CRect m_clientRect; // refreshed from the client area before every drawing

    // What the trainer needs of the chart.
    CRunSettings RunSettings() const override;
    std::vector<CCloudSpell> RunClouds() const override;
    std::optional<CSkyPosition> SkyAt(const CRunSettings& settings, CPoint pixel) const override;
    QString NameNear(CPoint pixel) const override;
    std::vector<CNamedPoint> NamedStars() const override;
    void RefreshOverlay(const QRect& rect) override;
    QWidget* ChartWidget() override { return this; }
    QImage ChartImage() const override;
    long long TickMs() const override;
    std::int64_t NowUtc() const override;
    const CVeskDoc& Catalogue() const override { return *m_pDocument; }
    void PlotWatch(const CRunRecord& run, CWatchPlot how) override;

    CVeskDoc* m_pDocument;
    CChartHost* m_host = nullptr;

    CRunPlanner m_plan; // the next run, the last realistic one, an exam's answer
    // An exam's answer while it is given: the truth it is asked against, and the radiants marked
    // so far, shower by shower (empty where the trainee left one unmarked).
    CExamTruth m_examTruth;
    std::vector<std::optional<CSkyPosition>> m_examMarks;
    // The horizon of the chart being drawn (from ObserverHorizon, set for each render), and the
    // run's second at which the sky was last drawn.
    std::optional<CChartHorizon> m_horizon;
    mutable std::optional<CChartHorizon> m_horizonCache; // the last one ObserverHorizon made
    std::vector<CDrawnStar> m_drawnStars; // of the last star pass, its storage kept for the next
    struct CGroundOutline {
        bool m_valid = false;
        CChartView m_view = kDefaultChartView;
        CRect m_client;
        double m_utc = 0.0;
        bool m_withGrid = false; // with the altitude and azimuth grid
        CGroundPicture m_picture;
    };
    CGroundOutline m_groundOutline;           // the outline of the ground last painted
    CSkyAsSeenWindow* m_seenWindow = nullptr; // made when first asked for; a child of the view
    double m_skyDrawnAt = 0.0;
    std::unique_ptr<CTrainerSession> m_trainer;
    // A pan by dragging: where the left button went down, and the view then.
    struct CDrag {
        bool active = false;
        CPoint from;
        CChartView start;
    };
    CDrag m_drag;
    int m_wheelAngle = 0;  // eighths of a degree turned and not yet zoomed
    CPoint m_contextPoint; // where the context menu was last opened
};
