// SPDX-License-Identifier: GPL-3.0-or-later
// The navigation and display commands on a real view: the radiant marker, the refusals while
// observing, and the update handlers.
#include "ViewFixture.h"

#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageBox.h"
#include "view/RadiantPoint.h"

#include <optional>

namespace {

// The marker bitmap as the view combines it: on black, exclusive-or leaves its own pixels.
QImage MarkerImage() {
    CBitmap marker;
    EXPECT_TRUE(marker.LoadBitmap(IDB_RADIANT));
    return marker.Image().convertToFormat(QImage::Format_RGB32);
}

class CMarkerTest : public CViewTest {
protected:
    CMarkerTest() {
        AddStar(100, 100, 1.0);
        AddStar(700, 500, 2.0);
        PlaceRadiant(400, 200);
    }

    // Whether the 12 × 12 box centred on p shows exactly the marker on black.
    bool MarkerAt(CPoint p) const {
        const QImage marker = MarkerImage();
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 12; ++i)
                if (Pixel(p.x - 6 + i, p.y - 6 + j) != (marker.pixel(i, j) & 0xffffff))
                    return false;
        return true;
    }
};

TEST_F(CMarkerTest, MarkerBitmapIsNotBlank) {
    const QImage marker = MarkerImage();
    ASSERT_EQ(marker.size(), QSize(12, 12));
    int lit = 0;
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 12; ++i)
            lit += (marker.pixel(i, j) & 0xffffff) != 0;
    EXPECT_GT(lit, 10);
}

TEST_F(CMarkerTest, ShownRedrawnAndSwitchedOffLeavesNoMarker) {
    Redraw();
    ASSERT_EQ(m_view->RadiantPoint(), CPoint(400, 200));
    EXPECT_FALSE(AnyLit(394, 194, 12, 12));

    ASSERT_TRUE(Command(ID_SHOW_RADIANT));
    EXPECT_EQ(m_view->Display().m_showRadiant, 1);
    EXPECT_TRUE(MarkerAt({400, 200}));

    Redraw(); // a render with the flag set draws exactly one marker
    EXPECT_TRUE(MarkerAt({400, 200}));

    ASSERT_TRUE(Command(ID_SHOW_RADIANT));
    EXPECT_EQ(m_view->Display().m_showRadiant, 0);
    EXPECT_FALSE(AnyLit(394, 194, 12, 12));
}

TEST_F(CMarkerTest, TogglingTwiceRestoresEveryPixel) {
    m_view->Display().m_showStarNames = 1;
    m_view->Display().m_showRadiant = 1;
    PlaceRadiant(101, 101); // over a star, so the exclusive-or meets lit pixels
    Redraw();
    const QImage before = Surface().copy();
    ASSERT_TRUE(Command(ID_SHOW_RADIANT));
    EXPECT_NE(Surface(), before);
    ASSERT_TRUE(Command(ID_SHOW_RADIANT));
    EXPECT_EQ(Surface(), before);
}

TEST_F(CMarkerTest, AfterAZoomTheMarkerStandsAtTheNewRadiantPoint) {
    m_view->Display().m_showRadiant = 1;
    Redraw();
    ASSERT_TRUE(MarkerAt({400, 200}));

    ASSERT_TRUE(Command(ID_ZOOM_IN));
    CChartView zoomed = m_view->ChartView();
    zoomed.m_centerRA = 0.0;
    zoomed.m_centerDec = 0.0;
    zoomed.m_scale = kTestScale * 1.5;
    const CPoint moved = RadiantScreenPoint(zoomed, Client());
    EXPECT_EQ(moved, CPoint(400, 150));
    EXPECT_EQ(m_view->RadiantPoint(), moved);
    EXPECT_TRUE(MarkerAt(moved));
    EXPECT_FALSE(AnyLit(394, 194, 12, 12));
}

TEST_F(CMarkerTest, FarSideRadiantSitsOnTheTopEdge) {
    m_view->ChartView().m_radiantRA = 3.1416;
    m_view->ChartView().m_radiantDec = 0.0;
    m_view->Display().m_showRadiant = 1;
    Redraw();
    EXPECT_EQ(m_view->RadiantPoint(), CPoint(400, 0));
    // Only the lower half shows.
    const QImage marker = MarkerImage();
    for (int j = 6; j < 12; ++j)
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(Pixel(394 + i, j - 6), marker.pixel(i, j) & 0xffffff);
}

// Records the messages the view shows instead of opening boxes.
class CObservingTest : public CViewTest {
protected:
    CObservingTest() {
        SetMessageBoxHook([this](const QString& text, unsigned type) {
            m_messages.push_back(text);
            m_types.push_back(type);
            return static_cast<int>(IDOK);
        });
        AddStar(300, 300, 1.0, "Ab");
        Redraw();
        m_view->Run().SetObserving(true);
    }
    ~CObservingTest() override { SetMessageBoxHook({}); }

    std::vector<QString> m_messages;
    std::vector<unsigned> m_types;
};

TEST_F(CObservingTest, ZoomAndPanAreRefusedWithTheirMessage) {
    struct Case {
        unsigned id;
        const char* message;
    };
    const Case cases[] = {
        {ID_ZOOM_IN, "觀測時不要隨便改變視野"}, {ID_ZOOM_OUT, "觀測時不要隨便改變視野"},
        {ID_MOVE_UP, "觀測時不要東張西望"},     {ID_MOVE_DOWN, "觀測時不要東張西望"},
        {ID_MOVE_LEFT, "觀測時不要東張西望"},   {ID_MOVE_RIGHT, "觀測時不要東張西望"},
    };
    const QImage before = Surface().copy();
    for (const Case& c : cases) {
        m_messages.clear();
        m_types.clear();
        ASSERT_TRUE(Command(c.id));
        ASSERT_EQ(m_messages.size(), 1u) << c.id;
        EXPECT_EQ(m_messages[0], QString::fromUtf8(c.message));
        EXPECT_EQ(m_types[0], MB_OK);
        EXPECT_EQ(m_view->ChartView().m_scale, kTestScale);
        EXPECT_EQ(m_view->ChartView().m_centerRA, 0.0);
        EXPECT_EQ(m_view->ChartView().m_centerDec, 0.0);
        EXPECT_EQ(Surface(), before) << c.id;
    }
}

TEST_F(CObservingTest, LimitAndTogglesStillAct) {
    const QImage before = Surface().copy();
    ASSERT_TRUE(Command(ID_LIMIT_DOWN));
    EXPECT_EQ(m_view->ChartView().m_limitMag, 4.0);
    ASSERT_TRUE(Command(ID_LIMIT_UP));
    EXPECT_EQ(m_view->ChartView().m_limitMag, 4.5);
    for (unsigned id : {ID_SHOW_STARNAMES, ID_SHOW_CONNAMES, ID_SHOW_CONLINES, ID_SHOW_RADIANT})
        ASSERT_TRUE(Command(id));
    EXPECT_EQ(m_view->Display().m_showStarNames, 1);
    EXPECT_EQ(m_view->Display().m_showConNames, 1);
    EXPECT_EQ(m_view->Display().m_showConLines, 1);
    EXPECT_EQ(m_view->Display().m_showRadiant, 1);
    EXPECT_NE(Surface(), before) << "the star's name and the marker are drawn";
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CViewTest, LimitStepsRedrawWithTheNewLimit) {
    AddStar(300, 300, 5.0);
    Redraw();
    EXPECT_FALSE(AnyLit(300, 300, 1, 1));
    ASSERT_TRUE(Command(ID_LIMIT_UP));
    EXPECT_EQ(Pixel(300, 300), 0xffffffu);
    ASSERT_TRUE(Command(ID_LIMIT_DOWN));
    EXPECT_FALSE(AnyLit(300, 300, 1, 1));
}

TEST_F(CViewTest, PansMoveTheStarsTheRightWay) {
    const CStar* star = AddStar(400, 300, 1.0);
    Redraw();
    // Moving right lowers the centre's right ascension: the centre goes west, the stars left.
    // From 0 the step of 0.09 wraps to 6.19, which is 0.0032 rad short of a true turn, so the
    // star lands 92 rather than 90 pixels left of the origin.
    ASSERT_TRUE(Command(ID_MOVE_RIGHT));
    EXPECT_DOUBLE_EQ(m_view->ChartView().m_centerRA, 6.28 - 0.09);
    EXPECT_EQ(star->m_y, 300);
    EXPECT_EQ(star->m_x, 307);
    EXPECT_EQ(Pixel(star->m_x, star->m_y), 0xffffffu);
    EXPECT_FALSE(AnyLit(399, 299, 3, 3));
    // Moving up raises the centre's declination: the stars go down.
    ASSERT_TRUE(Command(ID_MOVE_UP));
    EXPECT_DOUBLE_EQ(m_view->ChartView().m_centerDec, 0.05);
    EXPECT_GT(star->m_y, 340);
}

// What an update handler asked of the command's button.
class CRecordingCmdUI : public CCmdUI {
public:
    explicit CRecordingCmdUI(unsigned id) : CCmdUI(id) {}
    void Enable(bool on) override { enabled = on; }
    void SetRadio(bool on) override { radio = on; }
    std::optional<bool> enabled;
    std::optional<bool> radio;
};

TEST_F(CViewTest, UpdateHandlersFollowTheState) {
    auto update = [this](unsigned id) {
        CRecordingCmdUI ui(id);
        EXPECT_TRUE(m_view->OnCmdMsg(id, &ui)) << id;
        return ui;
    };
    m_view->ChartView().m_scale = 15000.0;
    m_view->ChartView().m_limitMag = -0.5;
    EXPECT_EQ(update(ID_ZOOM_IN).enabled, false);
    EXPECT_EQ(update(ID_ZOOM_OUT).enabled, true);
    EXPECT_EQ(update(ID_LIMIT_UP).enabled, true);
    EXPECT_EQ(update(ID_LIMIT_DOWN).enabled, false);
    m_view->ChartView().m_centerDec = 1.5699;
    EXPECT_EQ(update(ID_MOVE_UP).enabled, false);
    EXPECT_EQ(update(ID_MOVE_DOWN).enabled, true);

    for (unsigned id : {ID_OBSERVE_START, ID_REPORT, ID_SETTINGS})
        EXPECT_EQ(update(id).enabled, true) << id;
    m_view->Run().SetObserving(true);
    for (unsigned id : {ID_OBSERVE_START, ID_REPORT, ID_SETTINGS})
        EXPECT_EQ(update(id).enabled, false) << id;
    // Still enabled while observing: they answer with the refusal.
    EXPECT_EQ(update(ID_ZOOM_OUT).enabled, true);
    for (unsigned id : {ID_MOVE_LEFT, ID_MOVE_RIGHT, ID_OBSERVE_END}) {
        const CRecordingCmdUI ui = update(id);
        EXPECT_FALSE(ui.enabled.has_value()) << id;
        EXPECT_FALSE(ui.radio.has_value()) << id;
    }

    m_view->Display().m_showConNames = 1;
    EXPECT_EQ(update(ID_SHOW_STARNAMES).radio, false);
    EXPECT_EQ(update(ID_SHOW_CONNAMES).radio, true);
    EXPECT_EQ(update(ID_SHOW_CONLINES).radio, false);
    m_view->Display().m_showRadiant = 1;
    EXPECT_EQ(update(ID_SHOW_RADIANT).radio, true);
    // The toggles are never disabled.
    EXPECT_FALSE(update(ID_SHOW_RADIANT).enabled.has_value());
}

TEST_F(CViewTest, TheApplicationsCommandsAreNotHandledHere) {
    EXPECT_FALSE(Command(ID_APP_ABOUT));
    EXPECT_FALSE(Command(ID_FILE_NEW));
    CRecordingCmdUI ui(ID_APP_ABOUT);
    EXPECT_FALSE(m_view->OnCmdMsg(ID_APP_ABOUT, &ui));
}

} // namespace
