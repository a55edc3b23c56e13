// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/VeskView.h"

#include "platform/gdi/GlyphStamper.h"
#include "platform/gdi/TextStamper.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageBox.h"
#include "realsky/RealisticRun.h"
#include "res/Resource.h"
#include "res/ViewTexts.h"
#include "sky/VeskDoc.h"
#include "view/ChartHost.h"
#include "view/ConLineFilter.h"
#include "view/Navigation.h"
#include "view/RadiantPoint.h"
#include "view/SkyNames.h"
#include "view/StatusTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <string_view>
#include <utility>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kStarNameColor = RGB(170, 170, 100);
constexpr COLORREF kConNameColor = RGB(152, 251, 152);

// The star-name font: 10 pixels high, 5 wide on average, thin.
constexpr int kStarNameHeight = -10;
constexpr int kStarNameWidth = 5;

// A star with this name has none to show.
constexpr std::string_view kNoName = "-";

// The radiant marker bitmap is kMarkerSize pixels square, centred on the radiant point.
constexpr int kMarkerSize = 12;
constexpr int kMarkerHalf = kMarkerSize / 2;

struct CPenTool {
    CPen CVeskView::*pen;
    int style;
    int width;
    COLORREF color;
};

struct CBrushTool {
    CBrush CVeskView::*brush;
    COLORREF color;
};

} // namespace

void CVeskView::MakeTools(bool make) {
    static const CPenTool kPens[] = {
        {&CVeskView::m_penStarWhite, PS_SOLID, 1, RGB(255, 255, 255)},
        {&CVeskView::m_penStarBlack, PS_SOLID, 1, RGB(0, 0, 0)},
        {&CVeskView::m_penConLine, PS_SOLID, 1, RGB(125, 158, 192)},
    };

    static const CBrushTool kBrushes[] = {
        {&CVeskView::m_brushStarWhite, RGB(255, 255, 255)},
        {&CVeskView::m_brushStarGrey, RGB(175, 175, 175)},
    };
    for (const CPenTool& p : kPens) {
        if (make)
            (this->*p.pen).CreatePen(p.style, p.width, p.color);
        else
            (this->*p.pen).DeleteObject();
    }
    for (const CBrushTool& b : kBrushes) {
        if (make)
            (this->*b.brush).CreateSolidBrush(b.color);
        else
            (this->*b.brush).DeleteObject();
    }
    if (make)
        m_fontStarName.CreateFont(kStarNameHeight, kStarNameWidth, 0, 0, FW_THIN, 0, 0, 0,
                                  ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, kStarNameFace);
    else
        m_fontStarName.DeleteObject();
}

namespace {

// The main window's big icon, loaded once.
const QIcon& ChartIcon() {
    static const QIcon icon = QFile::exists(kChartIconPath) ? QIcon(kChartIconPath) : QIcon();
    return icon;
}

} // namespace

// The command table: each command id with its handler and update handler.
const CMessageEntry<CVeskView> CVeskView::s_messageMap[] = {
    {ID_ZOOM_IN, &CVeskView::OnZoomIn, &CVeskView::OnUpdateZoomIn},
    {ID_ZOOM_OUT, &CVeskView::OnZoomOut, &CVeskView::OnUpdateZoomOut},
    {ID_MOVE_UP, &CVeskView::OnMoveUp, &CVeskView::OnUpdateMoveUp},
    {ID_MOVE_DOWN, &CVeskView::OnMoveDown, &CVeskView::OnUpdateMoveDown},
    {ID_MOVE_LEFT, &CVeskView::OnMoveLeft, &CVeskView::OnUpdateAlwaysEnabled},
    {ID_MOVE_RIGHT, &CVeskView::OnMoveRight, &CVeskView::OnUpdateAlwaysEnabled},
    {ID_LIMIT_UP, &CVeskView::OnLimitUp, &CVeskView::OnUpdateLimitUp},
    {ID_LIMIT_DOWN, &CVeskView::OnLimitDown, &CVeskView::OnUpdateLimitDown},
    {ID_SHOW_STARNAMES, &CVeskView::OnShowStarNames, &CVeskView::OnUpdateShowStarNames},
    {ID_SHOW_CONNAMES, &CVeskView::OnShowConNames, &CVeskView::OnUpdateShowConNames},
    {ID_CONNAMES_ABBREVIATED, &CVeskView::OnConNamesAbbreviated,
     &CVeskView::OnUpdateConNamesAbbreviated},
    {ID_SHOW_CONLINES, &CVeskView::OnShowConLines, &CVeskView::OnUpdateShowConLines},
    {ID_SHOW_RADIANT, &CVeskView::OnShowRadiant, &CVeskView::OnUpdateShowRadiant},
    {ID_SHOW_ALTAZ_GRID, &CVeskView::OnShowAltAzGrid, &CVeskView::OnUpdateShowAltAzGrid},
    {ID_SKY_AS_SEEN, &CVeskView::OnSkyAsSeen, &CVeskView::OnUpdateSkyAsSeen},
    {ID_OBSERVE_START, &CVeskView::OnObserveStart, &CVeskView::OnUpdateNotObserving},
    {ID_OBSERVE_END, &CVeskView::OnObserveEnd, &CVeskView::OnUpdateAlwaysEnabled},
    {ID_REPORT, &CVeskView::OnReport, &CVeskView::OnUpdateNotObserving},
    {ID_LOG_SIGHTING, &CVeskView::OnLogSighting, &CVeskView::OnUpdateObserving},
    {ID_SCORE, &CVeskView::OnScore, &CVeskView::OnUpdateScore},
    {ID_LOG_EDIT, &CVeskView::OnLogEdit, &CVeskView::OnUpdateScore},
    {ID_TRAINING_HISTORY, &CVeskView::OnTrainingHistory, &CVeskView::OnUpdateNotObserving},
    {ID_COUNT_DRILL, &CVeskView::OnCountDrill, &CVeskView::OnUpdateNotObserving},
    {ID_RATE_DRILL, &CVeskView::OnRateDrill, &CVeskView::OnUpdateNotObserving},
    {ID_SETTINGS, &CVeskView::OnSettings, &CVeskView::OnUpdateNotObserving},
    {ID_TRAINING_OPTIONS, &CVeskView::OnTrainingOptions, &CVeskView::OnUpdateNotObserving},
    {ID_OBSERVE_REPLAY, &CVeskView::OnObserveReplay, &CVeskView::OnUpdateObserveReplay},
    {ID_EXAM_START, &CVeskView::OnExamStart, &CVeskView::OnUpdateNotObserving},
    {ID_EXAM_OPEN, &CVeskView::OnExamOpen, &CVeskView::OnUpdateNotObserving},
    {ID_EXAM_EXPORT, &CVeskView::OnExamExport, &CVeskView::OnUpdateExamExport},
    {ID_FILE_PRINT, &CVeskView::OnFilePrint, nullptr},
    {ID_FILE_PRINT_DIRECT, &CVeskView::OnFilePrintDirect, nullptr},
    {ID_FILE_PRINT_PREVIEW, &CVeskView::OnFilePrintPreview, nullptr},
    {ID_FIND_OBJECT, &CVeskView::OnFindObject, nullptr},
    {ID_EXPORT_CHART, &CVeskView::OnExportChart, nullptr},
    {ID_PLOT_PRINT, &CVeskView::OnPlotPrint, nullptr},
    {ID_PLOT_PREVIEW, &CVeskView::OnPlotPreview, nullptr},
    {ID_PLOT_EXPORT, &CVeskView::OnPlotExport, nullptr},
    {ID_PLOT_SETUP, &CVeskView::OnPlotSetup, nullptr},
    {ID_PLOT_ATLAS, &CVeskView::OnPlotAtlas, nullptr},
    {ID_CENTRE_HERE, &CVeskView::OnCentreHere, nullptr},
    {ID_REPORT_COPY, &CVeskView::OnReportCopy, &CVeskView::OnUpdateNotObserving},
    {ID_REPORT_PRINT, &CVeskView::OnReportPrint, &CVeskView::OnUpdateNotObserving},
};

CVeskView::CVeskView(CVeskDoc* doc, QWidget* parent)
    : CView(parent), m_pDocument(doc), m_trainer(std::make_unique<CTrainerSession>(
                                           static_cast<CTrainerHost&>(*this), CRunHistory())) {
    MakeTools(true);
    // Pane 0 follows the pointer also while no button is down.
    setMouseTracking(true);
}

CVeskView::~CVeskView() {
    MakeTools(false);
}

bool CVeskView::OnCmdMsg(unsigned id, CCmdUI* ui) {
    return DispatchCmdMsg(this, s_messageMap, id, ui);
}

void CVeskView::OnDraw(CDC* dc) {
    if (m_host) {
        m_host->SetCaption(QString::fromUtf8(kChartCaption));
        if (!ChartIcon().isNull())
            m_host->SetIcon(ChartIcon());
    }
    RedrawChart(dc);
    WriteStatusPanes();
}

void CVeskView::WriteStatusPanes() {
    SetStatusPane(PANE_CENTER, CenterPaneText(m_chartView));
    SetStatusPane(PANE_RADIUS, RadiusPaneText(m_chartView, m_clientRect.Height()));
    SetStatusPane(PANE_LIMIT, LimitPaneText(m_chartView));
    SetStatusPane(PANE_CLOCK, kClockPanePlaceholder);
}

void CVeskView::RedrawChart(CDC* dc) {
    // The chart reaches the screen finished, in one repaint.
    CPresentBatch batch(this);
    GetClientRect(&m_clientRect);
    // On the window's own pixels the clear is left to the render, which clears them first.
    if (dc->Surface() != &SurfaceImage()) {
        CBrush black(kBlack);
        dc->FillRect(m_clientRect, &black);
    }
    m_pDocument->ProjectSky(m_chartView, m_clientRect);
    RenderSky();
}

void CVeskView::DrawSky() {
    RenderSky();
}

void CVeskView::RenderSky() {
    CPresentBatch batch(this);
    std::unique_ptr<CDC> windowDC = GetDC();
    GetClientRect(&m_clientRect);
    ComputeRadiantPoint();

    // The star field is drawn straight onto the window's pixels. The render reaches the screen
    // only when it is finished (the batch above), so the screen shows what a field drawn off
    // screen and copied over in one piece would show, without a second client-sized surface.
    m_horizon = ObserverHorizon();
    bool cleared = false;
    if (m_horizon && windowDC->Surface()) {
        // The ground's outline is kept while the chart, its window and the sky's moment stay.
        CGroundOutline& g = m_groundOutline;
        const CChartView& v = m_chartView;
        const double utc = UnixFromInstant(m_horizon->Sky().Instant());
        const bool withGrid = m_display.m_showAltAzGrid != 0;
        const bool same = g.m_valid && g.m_client == m_clientRect && g.m_utc == utc &&
                          g.m_view.m_centerRA == v.m_centerRA &&
                          g.m_view.m_centerDec == v.m_centerDec && g.m_view.m_scale == v.m_scale &&
                          g.m_view.m_projection == v.m_projection && g.m_withGrid == withGrid;
        QImage& surface = *windowDC->Surface();
        if (!same || g.m_picture.Size() != surface.size()) {
            const CRect& c = m_clientRect;
            g = {true,
                 v,
                 c,
                 utc,
                 withGrid,
                 CGroundPicture(surface.size(), windowDC->DeviceScale().Ratio(),
                                m_horizon->GroundPath(v, c), m_horizon->HorizonLine(v, c),
                                withGrid ? m_horizon->AltAzGrid(v, c) : QPainterPath(),
                                withGrid ? m_horizon->CompassPoints(v, c)
                                         : std::vector<CCompassPoint>{})};
        }
        // Under the observer's sky the clear paints the ground and its lines too.
        cleared = g.m_picture.PaintOn(surface);
        if (cleared)
            PresentOverlay(QRect(m_clientRect.left, m_clientRect.top, m_clientRect.Width(),
                                 m_clientRect.Height()));
    }
    if (!cleared) {
        CBrush black(kBlack);
        windowDC->FillRect(m_clientRect, &black);
    }
    DrawStarField(windowDC.get());

    DrawStarNames();
    DrawConstellations();
    if (m_display.m_showRadiant)
        XorRadiantMarker(windowDC.get());
    if (m_seenWindow && m_seenWindow->isVisible())
        m_seenWindow->ShowSky(SeenSky());
}

void CVeskView::DrawStarField(CDC* dc) {
    CGlyphStamper stamper(*dc);
    // Each class's disc is worked out once for the pass.
    CStarStamps stamps{};
    for (int k = 0; k < kStarClassCount; ++k) {
        const CStarGlyph& glyph = kStarGlyphs[k];
        if (glyph.shape == CStarGlyph::Shape::Ellipse)
            stamps[k] = stamper.EllipseStamp(glyph.right - glyph.left, glyph.bottom - glyph.top,
                                             *PenOf(glyph.pen), *BrushOf(glyph.brush));
    }
    // The stars to draw are gathered first, so that the surface rows of a star some places ahead
    // are fetched while the ones before it are drawn: the glyphs jump from row to row across the
    // surface, and each jump would otherwise wait for memory.
    m_drawnStars.clear();
    for (int cell = 1; cell <= CVeskDoc::kGridCells; ++cell) {
        for (const CStar* star : m_pDocument->StarGrid()[cell]) {
            const int starClass = DrawnClass(*star);
            if (starClass < kStarClassCount)
                m_drawnStars.push_back({star->m_x, star->m_y, starClass});
        }
    }
    constexpr std::size_t kAhead = 8;
    const std::size_t count = m_drawnStars.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            PrefetchStar(stamper, stamps, m_drawnStars[i + kAhead]);
        DrawStar(stamper, stamps, m_drawnStars[i]);
    }
}

int CVeskView::DrawnClass(const CStar& star) const {
    // Under the observer's sky a star below the horizon is not drawn, and one above it is drawn
    // as faint as the air makes it.
    double dimming = 0.0;
    if (m_horizon && ((dimming = m_horizon->Dimming(star.m_ra, star.m_dec)) < 0.0 ||
                      star.m_mag + dimming > m_chartView.m_limitMag))
        return kStarClassCount;
    return std::min(StarClass(star.m_mag + dimming), kStarClassCount);
}

void CVeskView::DrawStar(CGlyphStamper& stamper, const CStarStamps& stamps,
                         const CDrawnStar& star) {
    const CStarGlyph& glyph = kStarGlyphs[star.starClass];
    const int x = star.x;
    const int y = star.y;
    if (glyph.shape == CStarGlyph::Shape::Pixel)
        stamper.SetPixel(x, y, glyph.pixelColor);
    else if (const raster::Stamp* stamp = stamps[star.starClass])
        stamper.Stamp(*stamp, x + glyph.left, y + glyph.top);
    else
        stamper.Ellipse(x + glyph.left, y + glyph.top, x + glyph.right, y + glyph.bottom,
                        *PenOf(glyph.pen), *BrushOf(glyph.brush));
}

void CVeskView::PrefetchStar(const CGlyphStamper& stamper, const CStarStamps& stamps,
                             const CDrawnStar& star) const {
    const CStarGlyph& glyph = kStarGlyphs[star.starClass];
    if (glyph.shape == CStarGlyph::Shape::Pixel)
        stamper.PrefetchPixel(star.x, star.y);
    else if (const raster::Stamp* stamp = stamps[star.starClass])
        stamper.PrefetchStamp(*stamp, star.x + glyph.left, star.y + glyph.top);
}

CPen* CVeskView::PenOf(CStarGlyph::Pen pen) {
    return pen == CStarGlyph::Pen::Black ? &m_penStarBlack : &m_penStarWhite;
}

CBrush* CVeskView::BrushOf(CStarGlyph::Brush brush) {
    return brush == CStarGlyph::Brush::Grey ? &m_brushStarGrey : &m_brushStarWhite;
}

void CVeskView::ComputeRadiantPoint() {
    m_radiantPt = RadiantScreenPoint(m_chartView, m_clientRect);
}

void CVeskView::DrawStarNames() {
    std::unique_ptr<CDC> dc = GetDC();
    if (!m_display.m_showStarNames)
        return;
    CFont* oldFont = dc->SelectObject(&m_fontStarName);
    dc->SetTextColor(kStarNameColor);
    dc->SetBkMode(TRANSPARENT);
    {
        CTextStamper names(*dc);
        for (int cell = 1; cell <= CVeskDoc::kGridCells; ++cell) {
            for (const CStar* star : m_pDocument->StarGrid()[cell]) {
                if (star->m_name.bytes() != kNoName &&
                    !(m_horizon && m_horizon->Dimming(star->m_ra, star->m_dec) < 0.0))
                    names.TextOut(star->m_x, star->m_y, star->m_name);
            }
        }
    }
    dc->SelectObject(oldFont);
}

void CVeskView::DrawConstellations() {
    std::unique_ptr<CDC> dc = GetDC();
    GetClientRect(&m_clientRect);
    if (!m_display.m_showConNames && !m_display.m_showConLines)
        return;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(kConNameColor);
    CPen* oldPen = dc->SelectObject(&m_penConLine);
    const int height = m_clientRect.bottom - m_clientRect.top;
    // Each label is drawn before its constellation's lines, which go over it. The labels are
    // reported when all is drawn; the batch keeps the lines from being shown (and the window's
    // pixels from moving under the labels' writer) before that.
    CPresentBatch batch(this);
    CTextStamper labels(*dc);
    for (int j = 1; j < CVeskDoc::kConstellations; ++j) {
        const CConLabel* label = m_pDocument->ConLabels()[j].get();
        if (!label)
            continue;
        if (m_display.m_showConNames)
            labels.TextOut(label->m_x, label->m_y,
                           ConstellationLabelText(*label, j, m_abbreviatedConNames));
        if (!m_clientRect.PtInRect(CPoint(label->m_x, label->m_y)) || !m_display.m_showConLines)
            continue;
        for (const auto& line : m_pDocument->ConLines()[j]) {
            if (!IsConLineShown(line->m_x1, line->m_y1, line->m_x2, line->m_y2, height))
                continue;
            dc->MoveTo(line->m_x1, line->m_y1);
            dc->LineTo(line->m_x2, line->m_y2);
        }
    }
    dc->SelectObject(oldPen);
}

void CVeskView::XorRadiantMarker(CDC* dc) {
    CDC markerDC;
    markerDC.CreateCompatibleDC(dc);
    if (!m_radiantMarker.IsValid() && !m_radiantMarker.LoadBitmap(IDB_RADIANT))
        return;
    CBitmap* oldBitmap = markerDC.SelectObject(&m_radiantMarker);
    dc->BitBlt(m_radiantPt.x - kMarkerHalf, m_radiantPt.y - kMarkerHalf, kMarkerSize, kMarkerSize,
               &markerDC, 0, 0, SRCINVERT);
    markerDC.SelectObject(oldBitmap);
}

void CVeskView::SetStatusPane(int pane, const CString& text) {
    if (!m_host)
        return;
    // Under the observer's sky pane 1 also tells how high the view centre stands.
    const std::optional<CChartHorizon> horizon =
        pane == PANE_CENTER ? ObserverHorizon() : std::nullopt;
    if (horizon) {
        const double altitude =
            horizon->Sky().Altitude({m_chartView.m_centerRA, m_chartView.m_centerDec});
        m_host->SetStatusPane(
            pane, CString(text.bytes() + CString::Format(QCoreApplication::translate(
                                                             "ViewTexts", kCenterAltitudeFormat)
                                                             .toUtf8()
                                                             .constData(),
                                                         altitude / kDegree)
                                             .bytes()));
        return;
    }
    m_host->SetStatusPane(pane, text);
}

bool CVeskView::RefusedWhileObserving(const char* message) {
    if (!m_run.IsObserving())
        return false;
    AfxMessageBox(QCoreApplication::translate("ViewTexts", message), MB_OK);
    return true;
}

void CVeskView::RedrawWindow() {
    std::unique_ptr<CDC> dc = GetDC();
    RedrawChart(dc.get());
}

void CVeskView::Zoom(double (*zoomed)(double)) {
    if (RefusedWhileObserving(kZoomRefusal))
        return;
    m_chartView.m_scale = zoomed(m_chartView.m_scale);
    RedrawWindow();
    SetStatusPane(PANE_RADIUS, RadiusPaneText(m_chartView, m_clientRect.Height()));
}

void CVeskView::Pan(double CChartView::*coordinate, double (*panned)(double, double)) {
    if (RefusedWhileObserving(kPanRefusal))
        return;
    m_chartView.*coordinate = panned(m_chartView.*coordinate, m_chartView.m_scale);
    RedrawWindow();
    SetStatusPane(PANE_CENTER, CenterPaneText(m_chartView, true));
}

void CVeskView::OnZoomIn() {
    Zoom(ZoomedIn);
}

void CVeskView::OnZoomOut() {
    Zoom(ZoomedOut);
}

void CVeskView::OnMoveUp() {
    Pan(&CChartView::m_centerDec, PannedUp);
}

void CVeskView::OnMoveDown() {
    Pan(&CChartView::m_centerDec, PannedDown);
}

void CVeskView::OnMoveLeft() {
    Pan(&CChartView::m_centerRA, PannedLeft);
}

void CVeskView::OnMoveRight() {
    Pan(&CChartView::m_centerRA, PannedRight);
}

void CVeskView::OnLimitUp() {
    m_chartView.m_limitMag = LimitRaised(m_chartView.m_limitMag);
    RedrawWindow();
    SetStatusPane(PANE_LIMIT, LimitPaneText(m_chartView));
}

void CVeskView::OnLimitDown() {
    m_chartView.m_limitMag = LimitLowered(m_chartView.m_limitMag);
    RedrawWindow();
    SetStatusPane(PANE_LIMIT, LimitPaneText(m_chartView));
}

void CVeskView::OnShowStarNames() {
    m_display.m_showStarNames = Toggled(m_display.m_showStarNames);
    DrawSky();
}

void CVeskView::OnShowConNames() {
    m_display.m_showConNames = Toggled(m_display.m_showConNames);
    DrawSky();
}

void CVeskView::OnConNamesAbbreviated() {
    m_abbreviatedConNames = !m_abbreviatedConNames;
    DrawSky();
}

void CVeskView::OnShowConLines() {
    m_display.m_showConLines = Toggled(m_display.m_showConLines);
    DrawSky();
}

void CVeskView::OnShowRadiant() {
    if (ExamUnderWay())
        return;
    m_display.m_showRadiant = Toggled(m_display.m_showRadiant);
    std::unique_ptr<CDC> dc = GetDC();
    XorRadiantMarker(dc.get());
}

void CVeskView::OnUpdateZoomIn(CCmdUI* ui) {
    ui->Enable(CanZoomIn(m_chartView.m_scale));
}
void CVeskView::OnUpdateZoomOut(CCmdUI* ui) {
    ui->Enable(CanZoomOut(m_chartView.m_scale));
}
void CVeskView::OnUpdateMoveUp(CCmdUI* ui) {
    ui->Enable(CanPanUp(m_chartView.m_centerDec, m_chartView.m_scale));
}
void CVeskView::OnUpdateMoveDown(CCmdUI* ui) {
    ui->Enable(CanPanDown(m_chartView.m_centerDec, m_chartView.m_scale));
}
void CVeskView::OnUpdateLimitUp(CCmdUI* ui) {
    ui->Enable(CanRaiseLimit(m_chartView.m_limitMag));
}
void CVeskView::OnUpdateLimitDown(CCmdUI* ui) {
    ui->Enable(CanLowerLimit(m_chartView.m_limitMag));
}
void CVeskView::OnUpdateNotObserving(CCmdUI* ui) {
    ui->Enable(!m_run.IsObserving());
}
void CVeskView::OnUpdateAlwaysEnabled(CCmdUI* /*ui*/) {}
void CVeskView::OnUpdateShowStarNames(CCmdUI* ui) {
    ui->SetRadio(m_display.m_showStarNames != 0);
}
void CVeskView::OnUpdateConNamesAbbreviated(CCmdUI* ui) {
    ui->SetCheck(m_abbreviatedConNames);
}

void CVeskView::OnUpdateShowConNames(CCmdUI* ui) {
    ui->SetRadio(m_display.m_showConNames != 0);
}
void CVeskView::OnUpdateShowConLines(CCmdUI* ui) {
    ui->SetRadio(m_display.m_showConLines != 0);
}
void CVeskView::OnUpdateShowRadiant(CCmdUI* ui) {
    ui->SetRadio(m_display.m_showRadiant != 0);
    if (ExamUnderWay())
        ui->Enable(false);
}
